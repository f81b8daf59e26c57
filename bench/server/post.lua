-- Score posts from random seeded players (their rows are updated, bests only rise).
local players = tonumber(os.getenv("ZT_PLAYERS") or "10000")
local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }
math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
request = function()
  local i = math.random(1, players)
  local score = math.random(0, 20000000)
  local body = "table=useKestrovan&idUser=seed-" .. i .. "&name=Player" .. i .. "&avatar=Null&score=" .. score ..
    "&scoreWeek=" .. math.random(0, 1000000) .. "&country=VN&win=0&lose=0&fail=0"
  return wrk.format("POST", "/Pellantine/Morquill/PostScoreKV.php", headers, body)
end
