-- Stage 1, phase 2: a diagonal line of enemies, repeated from either side.
function main()
  for side = -1, 1, 2 do
    for i = 0, 4 do
      STG.CreateEnemy(1, side * (4 - i * 2), 8 + i * 0.5)
      STG.Wait(250)
    end
    STG.Wait(1500)
  end
  STG.CreateEnemy(3, 0, 8)
end
