-- Stage 2, phase 1: quicker waves that close in from the flanks towards the centre.
function main()
  for wave = 1, 4 do
    local spread = 30 - wave * 6
    STG.CreateEnemy(2, -spread, 95)
    STG.CreateEnemy(2, spread, 95)
    STG.Wait(600)
    STG.CreateEnemy(1, 0, 95)
    STG.Wait(1200)
  end
  STG.CreateEnemy(0, -12, 95)
  STG.CreateEnemy(0, 12, 95)
end
