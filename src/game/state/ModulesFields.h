#pragma once
// The one table of the shared state's fields. F(type, name, initial) is a field the run reset
// leaves alone; R(type, name, initial, run) one it sets to `run` before every run. This table
// gives the static definitions, the reset to the initial values, the run values and the access by
// name; nothing else lists the fields. Included only by Modules.h, inside the class.
//
// Types: int32_t, float, bool, std::string; Vec2 for pairs, Color for colours; StrList and
// FloatList for lists. Scene and UI references are ObjectRef (RefList for lists of templates);
// sound clips are clip names, pictures, materials and meshes are ids (empty: none).

#define ZT_MODULES_FIELDS(F, R)                                                                \
    /* Profile totals (persisted unless said otherwise in the save keys). */                   \
    F(int32_t, versionCode, 1)                                                                 \
    F(int32_t, totalKey, 10)                                                                   \
    F(int32_t, totalCoin, 0)                                                                   \
    F(float, totalScore, 100)                                                                  \
    F(float, totalScoreNow, 0)                                                                 \
    F(float, totalScoreWeek, 0)                                                                \
    F(float, totalScoreDoge, 0)                                                                \
    F(int32_t, totalSkis, 5)                                                                   \
    F(int32_t, totalScoreBooster, 0)                                                           \
    F(int32_t, totalHeadStart, 0)                                                              \
    /* ---- end of a run: boxes found in a run wait for their page, whichever way it ended. */ \
    F(int32_t, totalMysteryBox, 0)                                                             \
    F(int32_t, totalWheelSpin, 0)                                                              \
    F(int32_t, totalScratchCard, 0)                                                            \
    F(int32_t, bonusFirst, 0)                                                                  \
    F(int32_t, bonusWin, 0)                                                                    \
    F(int32_t, totalWin, 0)                                                                    \
    F(int32_t, buyDoubleCoins, 1)                                                              \
    F(int32_t, buyStarterPack, 1)                                                              \
    F(int32_t, timeShowBuyStarter, 5)                                                          \
    F(int32_t, countShowBuyStarter, 0)                                                         \
    F(std::string, bonusFacebook, "No")                                                        \
    F(int32_t, clickRate, 0)                                                                   \
    F(int32_t, totalUseGame, 0)                                                                \
    F(int32_t, showDownBoat, 0)                                                                \
    F(std::string, gameGuide, "YES")                                                           \
    R(int32_t, stepGuide, 0, (gameGuide == "YES" ? 0 : stepGuide))                             \
    /* Run counters. */                                                                        \
    R(int32_t, coinPlayer, 0, 0)                                                               \
    R(float, scorePlayer, 0, 0)                                                                \
    R(int32_t, xPointPlayer, 1, 1)                                                             \
    R(int32_t, xPointSecretBox, 0, 0)                                                          \
    R(int32_t, countScoreUse, 1, 1)                                                            \
    R(int32_t, timeSaveMe, 0, 0)                                                               \
    R(int32_t, xDiamondSecretBox, 1, 1)                                                        \
    R(int32_t, winRunning, 0, 0)                                                               \
    R(bool, playDogecoinMode, false, false)                                                    \
    R(float, scoreBonusRoadRun, 0, 0)                                                          \
    R(bool, mesNormalTextGood, false, false)                                                   \
    R(bool, mesNormalTextAwesome, false, false)                                                \
    R(bool, mesNormalTextPerfect, false, false)                                                \
    R(bool, mesNormalTextExellent, false, false)                                               \
    R(bool, mesBonusTextAwesome, false, false)                                                 \
    R(bool, mesBonusTextPerfect, false, false)                                                 \
    F(float, timeSaveMeLatest, 0)                                                              \
    /* Run state. */                                                                           \
    R(StatusGame, statusGame, StatusGame::menu, StatusGame::menu)                              \
    R(bool, startBonusRoad, false, false)                                                      \
    R(bool, lockControll, false, false)                                                        \
    R(bool, useSkis, false, false)                                                             \
    R(bool, usePower, false, false)                                                            \
    R(bool, useMagnet, false, false)                                                           \
    R(bool, useRocket, false, false)                                                           \
    R(bool, useJumper, false, false)                                                           \
    R(bool, useXPoint, false, false)                                                           \
    R(bool, useCable, false, false)                                                            \
    R(bool, useJetBall, false, false)                                                          \
    R(bool, useBonus, false, false)                                                            \
    R(bool, useTemple, false, false)                                                           \
    R(bool, useDouble, false, false)                                                           \
    R(bool, useBoat, false, false)                                                             \
    R(bool, useTakeBag, false, false)                                                          \
    R(bool, allowUseHoverbike, true, true)                                                     \
    F(bool, allowHoverbike, false)                                                             \
    F(bool, runAffterDownBonus, false)                                                         \
    R(bool, runGameOverEffect, false, false)                                                   \
    R(bool, getPointFirst, false, false)                                                       \
    R(bool, effectBonusCard, false, false)                                                     \
    R(bool, useSkisAfterBuy, false, false)                                                     \
    R(bool, reloadItemBuy, false, false)                                                       \
    F(bool, underBridge, false)                                                                \
    F(bool, waterTerrain, false)                                                               \
    R(bool, showScorePlay, false, false)                                                       \
    F(bool, autoTapPlay, false)                                                                \
    F(ObjectRef, flyCamNow, {})                                                                \
    F(bool, flyCamGoOut, false)                                                                \
    F(bool, flyCamCatch, false)                                                                \
    F(ObjectRef, terrainCrossroads, {})                                                        \
    F(ObjectRef, rotateCrossroads, {})                                                         \
    F(float, detalTerrain, 0)                                                                  \
    F(bool, moveCrossroads, false)                                                             \
    F(bool, runCrossroads, false)                                                              \
    F(bool, leftCrossroads, false)                                                             \
    F(float, speedCrossroads, 400)                                                             \
    F(int32_t, oldTypeMessage, 2)                                                              \
    /* Power-up durations (shortest, longest) and upgrade levels. */                           \
    F(Vec2, timeUseSkis, (Vec2{22, 26}))                                                       \
    F(Vec2, timeUsePower, (Vec2{22, 26}))                                                      \
    F(Vec2, timeUseMagnet, (Vec2{5, 10}))                                                      \
    F(Vec2, timeUseRocket, (Vec2{5, 10}))                                                      \
    F(Vec2, timeUseXPoint, (Vec2{22, 26}))                                                     \
    F(Vec2, timeUseCable, (Vec2{5, 10}))                                                       \
    F(Vec2, timeUseJetBall, (Vec2{5, 10}))                                                     \
    F(Vec2, timeUseDouble, (Vec2{10, 15}))                                                     \
    F(int32_t, levelUpgradeSkis, 0)                                                            \
    F(int32_t, levelUpgradePower, 0)                                                           \
    F(int32_t, levelUpgradeMagnet, 0)                                                          \
    F(int32_t, levelUpgradeRocket, 0)                                                          \
    F(int32_t, levelUpgradeXPoint, 0)                                                          \
    F(int32_t, levelUpgradeCable, 0)                                                           \
    F(int32_t, levelUpgradeJetBall, 0)                                                         \
    F(int32_t, levelUpgradeDouble, 0)                                                          \
    F(int32_t, maxLevelItem, 10)                                                               \
    F(float, timeAddPerLevel, 3)                                                               \
    /* Consumable limits. */                                                                   \
    F(int32_t, maxHoverboard, 9999)                                                            \
    F(int32_t, maxHeadstart, 10)                                                               \
    F(int32_t, maxScorebooster, 9999)                                                          \
    F(int32_t, maxUseScorebooster, 7)                                                          \
    /* Speed model. */                                                                         \
    R(float, speedGame, 0.75f, 0.75f)                                                          \
    R(float, maxSpeedGame, 1.58f, maxSpeedOrigin)                                              \
    F(float, maxSpeedOrigin, 1.58f)                                                            \
    F(float, speedGameNow, 0)                                                                  \
    F(float, moreSpeedAni, 0)                                                                  \
    F(float, maxSpeedAni, 1.5f)                                                                \
    F(float, speedSlowCollider, 0)                                                             \
    F(float, speedAddUseRocket, 2)                                                             \
    R(float, speedAddMoreUse, 1, 1)                                                            \
    F(float, speedPercentHero, 0)                                                              \
    F(float, speedPercentSkis, 0)                                                              \
    F(float, speedPercentJetpack, 0)                                                           \
    R(float, speedBoatUp, 0, 0)                                                                \
    R(float, speedSneakerJump, 0, 0)                                                           \
    R(float, speedBuleArrow, 0, 0)                                                             \
    F(float, speedTempleRun, 1.1f)                                                             \
    F(float, speedTempleRunBefore, 0.78f)                                                      \
    /* Chaser distance: written through distanceEnemy(value). */                               \
    R(int32_t, distanEnemy, 1, 1)                                                              \
    F(int32_t, timeFarEnemy, 7)                                                                \
    /* Distances and times used by many parts. */                                              \
    F(float, rangeReborn, 100)                                                                 \
    F(float, rangeRunObj, 150)                                                                 \
    F(float, rangeShowCoin, 50)                                                                \
    F(float, rangeTakeOff, 70)                                                                 \
    F(float, rangeHireBack, 10)                                                                \
    F(float, timeShowChest, 1.5f)                                                              \
    F(float, timeSaveMeAllow, 0.5f)                                                            \
    F(Vec2, KTCScenes, (Vec2{480, 800}))                                                       \
    /* Equipment. */                                                                           \
    F(std::string, codeHeroUse, "001")                                                         \
    F(std::string, codeSkisUse, "003")                                                         \
    F(std::string, codeJetpackUse, "001")                                                      \
    F(std::string, codeBoatUse, "001")                                                         \
    F(std::string, codeHeroTrying, "")                                                         \
    F(std::string, codeSkisTrying, "")                                                         \
    F(std::string, codeJetpackTrying, "")                                                      \
    F(std::string, codeBoatTrying, "")                                                         \
    F(StrList, listHeroUnlock, (StrList{"001"}))                                               \
    F(StrList, listSkisUnlock, (StrList{"003", "018"}))                                        \
    F(StrList, listJetpackUnlock, (StrList{"001"}))                                            \
    F(StrList, listBoatUnlock, (StrList{"001"}))                                               \
    F(StrList, listIDSkisHover, (StrList{"013", "014", "015", "016", "020"}))                  \
    F(StrList, listHeroTrial, (StrList{"xxx", "002", "003", "004", "007"}))                    \
    F(StrList, listSkisTrial, (StrList{"xxx", "007", "008", "011", "015"}))                    \
    F(StrList, listJetpackTrial, (StrList{"xxx", "008"}))                                      \
    F(StrList, listBoatTrial, (StrList{"xxx"}))                                                \
    F(std::string, codeSkisReward, "006")                                                      \
    F(std::string, codeHeroReward, "002")                                                      \
    F(RefList, listHeroUse, {})                                                                \
    F(RefList, listSkisUse, {})                                                                \
    F(RefList, listJetpackUse, {})                                                             \
    F(RefList, listBoatUse, {})                                                                \
    F(std::vector<IconHoverBuy>, listIcon, {})                                                 \
    /* Settings. */                                                                            \
    F(int32_t, indexLanguage, 0)                                                               \
    F(int32_t, volumeBackground, 1)                                                            \
    F(int32_t, volumeAction, 1)                                                                \
    F(int32_t, reducedEffect, 1)                                                               \
    F(int32_t, skyEffect, 0)                                                                   \
    F(int32_t, valueSensitivity, 92)                                                           \
    F(int32_t, countryEnemy, 1)                                                                \
    F(int32_t, curvedWorld, 1)                                                                 \
    F(int32_t, autoCheckLang, 1)                                                               \
    /* Track resume point. */                                                                  \
    F(int32_t, indexTypeTerrain, 0)                                                            \
    F(int32_t, indexRunTerrain, 0)                                                             \
    F(float, pointRunTerrain, 0)                                                               \
    F(float, pointHeroTerrain, 0)                                                              \
    F(std::string, listCodeTerrain, "")                                                        \
    /* Social and online data. */                                                              \
    F(std::string, fbID, "Null")                                                               \
    F(std::string, fbName, "Null")                                                             \
    F(std::string, fbLinkAvatar, "Null")                                                       \
    F(std::string, fbMyAvatar, "")                                                             \
    F(std::string, fbEnemyAvatar, "")                                                          \
    F(StrList, fbAvatarEnemy, {})                                                              \
    F(StrList, fbNameEnemy, {})                                                                \
    F(FloatList, fbHighScore, {})                                                              \
    F(FloatList, fbHighFriend, {})                                                             \
    F(int32_t, coinBonusInvite, 300)                                                           \
    F(int32_t, coinMaxInvite, 5000)                                                            \
    F(std::string, lastWeek, "-1")                                                             \
    F(std::string, idGetReward, "-1,-1,-1")                                                    \
    F(std::string, statusGetReward, "0,0,0")                                                   \
    F(std::string, myIDDB, "-1")                                                               \
    F(int32_t, typeWeekReward, 0)                                                              \
    F(int32_t, scoreTop, 0)                                                                    \
    F(std::string, linkIconTop, "")                                                            \
    F(std::string, codeCountryTop, "Null")                                                     \
    F(StrList, listIDLike, {})                                                                 \
    F(int32_t, maxListRank, 15)                                                                \
    F(float, requestTime, 0.1f)                                                                \
    F(float, maxTime, 10)                                                                      \
    /* Server addresses: set from the build's server setting at start. */                      \
    F(std::string, linkLoadData, "")                                                           \
    F(std::string, linkVersionData, "")                                                        \
    F(std::string, linkPost, "")                                                               \
    F(std::string, linkLike, "")                                                               \
    F(std::string, linkPostTop, "")                                                            \
    F(std::string, linkPostFBScore, "")                                                        \
    F(std::string, linkPostDCScore, "")                                                        \
    F(std::string, linkGet, "")                                                                \
    F(std::string, linkGetRank, "")                                                            \
    F(std::string, linkGetCountry, "")                                                         \
    F(std::string, linkGetDataMultiplayer, "")                                                 \
    F(std::string, linkGetMissions, "")                                                        \
    F(std::string, linkGetChallenge, "")                                                       \
    F(std::string, linkGetTop, "")                                                             \
    F(std::string, linkGetFBScore, "")                                                         \
    F(std::string, linkGetDCScore, "")                                                         \
    F(std::string, linkAvatarNull, "")                                                         \
    F(std::string, linkStoreGame, "0")                                                         \
    F(std::string, linkIconGame, "")                                                           \
    F(std::string, linkChange, "")                                                             \
    F(std::string, linkStoreNow, "")                                                           \
    /* Advertising and free rewards. */                                                        \
    F(std::string, itemBonusViewAds, "Skis")                                                   \
    F(Vec2, numberSkisBonus, (Vec2{1, 3}))                                                     \
    F(Vec2, numberKeyBonus, (Vec2{1, 2}))                                                      \
    F(ObjectRef, adsInter, {})                                                                 \
    /* Missions and challenges. */                                                             \
    F(std::vector<ListMissionsClass>, listMissions, {})                                        \
    F(std::vector<ListChallengeClass>, listChallenge, {})                                      \
    F(bool, newMissions, false)                                                                \
    F(bool, newChallenge, false)                                                               \
    F(std::string, dataMissionsUse, "")                                                        \
    F(std::string, dataChallengeUse, "")                                                       \
    F(std::string, dataMissionsNew, "")                                                        \
    F(std::string, dataChallengeNew, "")                                                       \
    F(std::string, dataMissionsOld, "")                                                        \
    F(std::string, dataChallengeOld, "")                                                       \
    F(int32_t, indexItemMissions, 0)                                                           \
    F(int32_t, totalItemMissions, 0)                                                           \
    F(int32_t, runItemMissions, 0)                                                             \
    F(int32_t, indexBonusMissions, 0)                                                          \
    F(int32_t, totalBonusMissions, 0)                                                          \
    F(int32_t, indexBonusChallenge, 0)                                                         \
    F(int32_t, totalBonusChallenge, 0)                                                         \
    F(StrList, listTextRequire, {})                                                            \
    F(StrList, listTextColect, {})                                                             \
    F(bool, autoGetMissions, true)                                                             \
    F(bool, autoGetChallenge, true)                                                            \
    /* Page flow between the reward pages. */                                                  \
    R(std::string, nextPageOpenBox, "ShowAchievement", "")                                     \
    F(std::string, nextPageOpenBoxOld, "ShowAchievement")                                      \
    F(std::string, nextPageWheelSpin, "ShowAchievement")                                       \
    R(std::string, nextPageScratchCard, "ShowAchievement", "")                                 \
    F(std::string, nextPageScratchCardOld, "ShowAchievement")                                  \
    /* Praise texts during a run: score thresholds. */                                         \
    F(int32_t, scoreNormalTextGood, 300)                                                       \
    F(int32_t, scoreNormalTextAwesome, 700)                                                    \
    F(int32_t, scoreNormalTextPerfect, 2000)                                                   \
    F(int32_t, scoreNormalTextExellent, 5000)                                                  \
    F(int32_t, scoreBonusTextAwesome, 200)                                                     \
    F(int32_t, scoreBonusTextPerfect, 600)                                                     \
    /* Coin sound pitch. */                                                                    \
    F(float, minPitchCoin, 0.75f)                                                              \
    F(float, maxPitchCoin, 0.95f)                                                              \
    R(float, pitchCoin, 0.95f, 0.95f)                                                          \
    F(float, numChangePith, 0.04f)                                                             \
    R(float, oldTime, 0, 0)                                                                    \
    F(float, oldTimePlayCoin, 0)                                                               \
    /* Colours and fog. */                                                                     \
    F(Color, colorBGChangeMap, (Color{1, 1, 1, 1}))                                            \
    F(Color, colorFogNormal, (Color{1, 1, 1, 1}))                                              \
    F(Color, colorFogTemple, (Color{1, 1, 1, 1}))                                              \
    F(float, distanceFogTempleX, 0)                                                            \
    F(float, distanceFogTempleY, 0)                                                            \
    F(float, distanceFoxMaxX, 70)                                                              \
    F(float, distanceFoxMaxY, 50)                                                              \
    F(Color, colorListLine, (Color{0.9215686f, 0.9215686f, 0.9215686f, 1}))                    \
    /* Page roots. */                                                                          \
    F(ObjectRef, containMainGame, {})                                                          \
    F(ObjectRef, containHeroConstruct, {})                                                     \
    F(ObjectRef, containAchievement, {})                                                       \
    F(ObjectRef, containShopItem, {})                                                          \
    F(ObjectRef, containHighScore, {})                                                         \
    F(ObjectRef, containOpenBox, {})                                                           \
    F(ObjectRef, containWheelSpin, {})                                                         \
    F(ObjectRef, containScratchCard, {})                                                       \
    F(ObjectRef, containRank, {})                                                              \
    F(ObjectRef, shoppanel, {})                                                                \
    /* Heads-up display labels. */                                                             \
    F(ObjectRef, textCoinPlay, {})                                                             \
    F(ObjectRef, textScorePlay, {})                                                            \
    F(ObjectRef, textXPointPlay, {})                                                           \
    F(ObjectRef, textHighScore, {})                                                            \
    F(ObjectRef, textWorldScore, {})                                                           \
    /* Heads-up display panels and containers. */                                              \
    F(ObjectRef, panelShowEatItemsLeft, {})                                                    \
    F(ObjectRef, panelShowEatItemsRight, {})                                                   \
    F(ObjectRef, panelEffectAddPoint, {})                                                      \
    F(ObjectRef, panelHighScoreNow, {})                                                        \
    F(ObjectRef, panelGameGuide, {})                                                           \
    F(ObjectRef, panelMissions, {})                                                            \
    F(ObjectRef, panelChallenge, {})                                                           \
    F(ObjectRef, panelBonus, {})                                                               \
    F(ObjectRef, panelCrackGlass, {})                                                          \
    F(ObjectRef, containMesItems, {})                                                          \
    F(ObjectRef, containButtonBuy, {})                                                         \
    F(ObjectRef, containEffectAddPoint, {})                                                    \
    F(ObjectRef, containMesBoom, {})                                                           \
    F(ObjectRef, buttonHoverboard, {})                                                         \
    /* Dialogs. */                                                                             \
    F(ObjectRef, mesSaveMeBox, {})                                                             \
    F(ObjectRef, mesSaveMeFullBox, {})                                                         \
    F(ObjectRef, mesNotEnoughKey, {})                                                          \
    F(ObjectRef, bonusFirstBox, {})                                                            \
    F(ObjectRef, resultOnlineBox, {})                                                          \
    F(ObjectRef, parentResultOnline, {})                                                       \
    F(ObjectRef, modelResultOnline, {})                                                        \
    /* Transition overlays; matBGChangeMap is the object that shows the map-change colour. */  \
    F(ObjectRef, panelBGEffectBonus, {})                                                       \
    F(ObjectRef, panelTextEffectBonus, {})                                                     \
    F(ObjectRef, panelTextEffectWinLose, {})                                                   \
    F(ObjectRef, panelFakeCity, {})                                                            \
    F(ObjectRef, panelFakeTemple, {})                                                          \
    F(ObjectRef, panelChangeSky, {})                                                           \
    F(ObjectRef, matBGChangeMap, {})                                                           \
    /* Character and pick-up models. */                                                        \
    F(ObjectRef, mainCharacter, {})                                                            \
    F(ObjectRef, stand, {})                                                                    \
    F(ObjectRef, itemSkis, {})                                                                 \
    F(ObjectRef, itemShoeLeft, {})                                                             \
    F(ObjectRef, itemShoeRight, {})                                                            \
    F(ObjectRef, itemMagnet, {})                                                               \
    F(ObjectRef, itemRocket, {})                                                               \
    F(ObjectRef, itemCable, {})                                                                \
    F(ObjectRef, itemJetBall, {})                                                              \
    F(ObjectRef, hoverSecretBox1, {})                                                          \
    F(ObjectRef, hoverSecretBox2, {})                                                          \
    /* Pools and holders. */                                                                   \
    F(ObjectRef, poolTerrains, {})                                                             \
    F(ObjectRef, poolOthers, {})                                                               \
    F(ObjectRef, listResources, {})                                                            \
    F(ObjectRef, facebookController, {})                                                       \
    F(ObjectRef, myAsset, {})                                                                  \
    F(ObjectRef, containFlyCam, {})                                                            \
    F(ObjectRef, containTraps, {})                                                             \
    F(ObjectRef, containSeaTraps, {})                                                          \
    F(RefList, listFlyCam, {})                                                                 \
    F(RefList, listTrap, {})                                                                   \
    F(RefList, listSeaTrap, {})                                                                \
    /* Praise and message effect templates (the text lists hold one entry per language). */    \
    F(RefList, textGood, {})                                                                   \
    F(RefList, textAwesome, {})                                                                \
    F(RefList, textPerfect, {})                                                                \
    F(RefList, textExcellent, {})                                                              \
    F(RefList, textDiamond, {})                                                                \
    F(RefList, textStartMove, {})                                                              \
    F(RefList, textRoadBonus, {})                                                              \
    F(RefList, textDelivery, {})                                                               \
    F(ObjectRef, parentTextEffect, {})                                                         \
    F(ObjectRef, parentShowHide, {})                                                           \
    F(ObjectRef, mesDiamondDeduction, {})                                                      \
    F(ObjectRef, mesDiamondIncrease, {})                                                       \
    F(ObjectRef, mesX2Diamonds, {})                                                            \
    F(ObjectRef, mesX4Diamonds, {})                                                            \
    F(ObjectRef, mesMultiplyX12, {})                                                           \
    F(ObjectRef, mesMultiplyX18, {})                                                           \
    F(ObjectRef, mesMultiplyX30, {})                                                           \
    F(ObjectRef, mesMultiplyX50, {})                                                           \
    F(ObjectRef, mesMultiplyX80, {})                                                           \
    F(ObjectRef, mesMultiplyX100, {})                                                          \
    F(ObjectRef, mesMultiplyX150, {})                                                          \
    F(ObjectRef, mesYouRock, {})                                                               \
    F(ObjectRef, mesBikerPride, {})                                                            \
    /* Particle templates. */                                                                  \
    F(ObjectRef, parUnlockA, {})                                                               \
    F(ObjectRef, parUnlockB, {})                                                               \
    F(ObjectRef, parWaterDown, {})                                                             \
    F(ObjectRef, parReborn, {})                                                                \
    F(ObjectRef, parSkisCollider, {})                                                          \
    F(ObjectRef, parSpeedFly, {})                                                              \
    F(ObjectRef, effectCatchFlyCam, {})                                                        \
    /* Materials, meshes and sky, by id. */                                                    \
    F(std::string, mesCoinNormal, "")                                                          \
    F(std::string, mesCoinDouble, "")                                                          \
    F(std::string, matCoinNormal, "")                                                          \
    F(std::string, matCoinDouble, "")                                                          \
    F(std::string, skyNormal, "")                                                              \
    F(std::string, skyBonus, "")                                                               \
    F(std::string, skyTemple, "")                                                              \
    F(StrList, listMaterTrain, {})                                                             \
    /* Icons and images, by sprite id. */                                                      \
    F(StrList, listIconItem, {})                                                               \
    F(StrList, listIconBonus, {})                                                              \
    F(std::string, iconHeadStart, "")                                                          \
    F(std::string, iconScoreBooster, "")                                                       \
    F(std::string, iconAvatarNull, "")                                                         \
    F(std::string, iconWorld, "")                                                              \
    F(std::vector<ListSpriteFlags>, listSpriteFlags, {})                                       \
    F(StrList, listBadge, {})                                                                  \
    F(std::string, avatarTop, "")                                                              \
    F(std::string, flagTop, "")                                                                \
    /* Sound: the one-shot voice pool, then clips by name. */                                  \
    F(RefList, audioSource, {})                                                                \
    F(std::string, audioBackgrond, "")                                                         \
    F(std::string, audioRoadBonus, "")                                                         \
    F(std::string, audioTempleRun, "")                                                         \
    F(std::string, audioBGMenu, "")                                                            \
    F(std::string, audioBGOpenBox, "")                                                         \
    F(std::string, audioBGWheelSpin, "")                                                       \
    F(std::string, audioButton, "")                                                            \
    F(std::string, audioTapPlay, "")                                                           \
    F(std::string, audioOpenBox, "")                                                           \
    F(std::string, audioSwipeMove, "")                                                         \
    F(std::string, audioSwipeUp, "")                                                           \
    F(std::string, audioSwipeDown, "")                                                         \
    F(std::string, audioUpSkis, "")                                                            \
    F(std::string, audioBoatSwipeMove, "")                                                     \
    F(std::string, audioBoatRun, "")                                                           \
    F(std::string, audioSneakerLeft, "")                                                       \
    F(std::string, audioSneakerRight, "")                                                      \
    F(std::string, audioSneakerJump, "")                                                       \
    F(std::string, audioPickSpinWheel, "")                                                     \
    F(std::string, audioChallMissDone, "")                                                     \
    F(std::string, audioTaskDone, "")                                                          \
    F(std::string, audioBuyCoin, "")                                                           \
    F(std::string, audioCollider, "")                                                          \
    F(std::string, audioColliderDie, "")                                                       \
    F(std::string, audioSurprise, "")                                                          \
    F(std::string, audioShowMessage, "")                                                       \
    F(std::string, audioRocket, "")                                                            \
    F(std::string, audioCable, "")                                                             \
    F(std::string, audioJetBall, "")                                                           \
    F(std::string, audioTrapoline, "")                                                         \
    F(std::string, audioBrokenGlass, "")                                                       \
    F(std::string, audioParReborn, "")                                                         \
    F(std::string, audioParColSkis, "")                                                        \
    F(std::string, audioBonusText, "")                                                         \
    F(std::string, audioEatBonusBox, "")                                                       \
    F(std::string, audioTrapClose, "")                                                         \
    F(std::string, audioSkisJumpStart, "")                                                     \
    F(std::string, audioSkisJumpLanding, "")                                                   \
    F(std::string, audioJetpackStart, "")                                                      \
    F(std::string, audioBoatSpeedUp, "")                                                       \
    F(std::string, audioBoatDown, "")                                                          \
    F(std::string, audioBoatJump, "")                                                          \
    F(std::string, audioUpgrade, "")                                                           \
    F(std::string, audioKeyReborn, "")                                                         \
    F(std::string, audioDiamondFrenzy, "")                                                     \
    F(StrList, audioPoStart, {})                                                               \
    F(StrList, audioPoNear, {})                                                                \
    F(StrList, audioPoFar, {})                                                                 \
    F(StrList, audioMissCatchMale, {})                                                         \
    F(StrList, audioMissCatchFemale, {})                                                       \
    F(StrList, audioDeliveryBag, {})                                                           \
    /* Debug. */                                                                               \
    F(ObjectRef, textDebug, {})
