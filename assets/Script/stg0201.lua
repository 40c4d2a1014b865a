-- Stage 2, phase 1: packs of three returning enemies every two seconds, and after every second pack a weaving
-- enemy that makes for the castle from the other side of the middle.
-- Field units: x from -40 (left) to 40, z from the castle (0) to the far end (100).
local flanks = {-18, 18, -26, 26, -16, 16, -32, 32, -22, 22, -16, 16, -28, 28, -20, 20, -24, 24, -18, 18, -30, 30}
local pack = {{0, 0}, {-2.5, 0}, {2.5, 0}}

function main()
  for wave, x in ipairs(flanks) do
    for _, at in ipairs(pack) do
      STG.CreateEnemy(1, x + at[1], 104 + at[2])
    end
    STG.Wait(2000)
    if wave % 2 == 0 then
      STG.CreateEnemy(2, -x / 2, 95)
    end
  end
end
