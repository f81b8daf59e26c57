-- The four all-time rank tiers, one per request.
local tiers = { "minScore=10000000", "minScore=1000000&maxScore=10000000", "minScore=500000&maxScore=1000000",
                "minScore=100000&maxScore=500000" }
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }
request = function()
  return wrk.format("POST", "/Pellantine/Morquill/GetScoreRankKV.php", headers,
    "table=useKestrovan&limit=15&order=Score&" .. tiers[math.random(1, #tiers)])
end
