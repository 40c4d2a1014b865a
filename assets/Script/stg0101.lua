-- Stage 1, phase 1: three small waves from the far end, then a pair from the flanks.
-- Field units: x from -40 (left) to 40, z from the castle (0) to the far end (100).
function main()
  for wave = 1, 3 do
    for i = -1, 1 do
      STG.CreateEnemy(1, i * 12, 95)
      STG.Wait(300)
    end
    STG.Wait(2000)
  end
  STG.CreateEnemy(2, -25, 85)
  STG.CreateEnemy(2, 25, 85)
end
