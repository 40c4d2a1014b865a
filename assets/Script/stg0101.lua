-- Stage 1, phase 1: three small waves from the front, then a pair from the flanks.
function main()
  for wave = 1, 3 do
    for i = -1, 1 do
      STG.CreateEnemy(1, i * 2.5, 8)
      STG.Wait(300)
    end
    STG.Wait(2000)
  end
  STG.CreateEnemy(2, -4, 7)
  STG.CreateEnemy(2, 4, 7)
end
