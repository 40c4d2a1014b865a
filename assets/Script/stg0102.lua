-- Stage 1, phase 2: a diagonal line of enemies, repeated from either side.
function main()
  for side = -1, 1, 2 do
    for i = 0, 4 do
      STG.CreateEnemy(1, side * (24 - i * 12), 92 + i * 2)
      STG.Wait(250)
    end
    STG.Wait(1500)
  end
  STG.CreateEnemy(0, 0, 95)
end
