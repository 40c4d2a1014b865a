-- Stage 1, phase 2: smaller packs of four returning enemies, one every one and a half seconds, and after every
-- third pack an enemy that heads straight for the castle down the middle.
-- Field units: x from -40 (left) to 40, z from the castle (0) to the far end (100).
local flanks = {-18, 18, -26, 26, -16, 16, -32, 32, -22, 22, -16, 16, -28, 28, -20, 20, -24, 24, -18, 18, -30, 30}
local pack = {{0, 0}, {-2.5, 0}, {2.5, 0}, {0, 2.5}}

function main()
  for wave, x in ipairs(flanks) do
    for _, at in ipairs(pack) do
      STG.CreateEnemy(1, x + at[1], 104 + at[2])
    end
    STG.Wait(1500)
    if wave % 3 == 0 then
      STG.CreateEnemy(0, -x / 2, 95)
    end
  end
end
