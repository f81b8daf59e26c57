-- Weekly country boards, one of the seeded countries per request.
local countries = { "VN", "US", "FR", "DE", "JP", "BR", "IN", "GB", "KR", "ES" }
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }
request = function()
  local c = countries[math.random(1, #countries)]
  return wrk.format("POST", "/Pellantine/Morquill/GetScoreCountryKV.php", headers,
    "table=useKestrovan&limit=15&country=" .. c .. "&order=ScoreWeek")
end
