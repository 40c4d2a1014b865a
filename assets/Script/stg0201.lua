-- Stage 2, phase 1: quicker waves that close in from the flanks towards the centre.
function main()
  for wave = 1, 4 do
    local spread = 5 - wave
    STG.CreateEnemy(2, -spread, 8)
    STG.CreateEnemy(2, spread, 8)
    STG.Wait(600)
    STG.CreateEnemy(1, 0, 8)
    STG.Wait(1200)
  end
  STG.CreateEnemy(3, -2, 8)
  STG.CreateEnemy(3, 2, 8)
end
