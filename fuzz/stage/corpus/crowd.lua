function main()
  for i = 1, 400 do STG.CreateEnemy(i % 4, (i % 81) - 40, 100) end
  STG.Wait(16)
  for _, x in ipairs({0/0, 1/0, -1/0, 1e308, -0.0}) do STG.CreateEnemy(1, x, x) STG.Wait(0) end
end
