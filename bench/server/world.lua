-- The weekly world board, as the leaderboard page asks for it.
wrk.method = "POST"
wrk.path = "/Pellantine/Morquill/GetScoreKV.php"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "table=useKestrovan&limit=15&order=ScoreWeek"
