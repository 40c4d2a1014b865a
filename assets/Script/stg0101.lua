-- Stage 1, phase 1: a gentle start. A pack of six returning enemies comes in from beyond the far end every
-- second and a half, on the flanks by turns: a shot that bursts in a pack hits all six, and from that far they turn
-- back before they reach the castle. Only the enemies that the stage sends on its own threaten it.
-- Field units: x from -40 (left) to 40, z from the castle (0) to the far end (100).
local flanks = {-18, 18, -26, 26, -16, 16, -32, 32, -22, 22, -16, 16, -28, 28, -20, 20, -24, 24, -18, 18, -30, 30}
local pack = {{0, 0}, {-2.5, 0}, {2.5, 0}, {0, 2.5}, {0, -2.5}, {-2.5, 2.5}}

function main()
  for _, x in ipairs(flanks) do
    for _, at in ipairs(pack) do
      STG.CreateEnemy(1, x + at[1], 104 + at[2])
    end
    STG.Wait(1500)
  end
end
