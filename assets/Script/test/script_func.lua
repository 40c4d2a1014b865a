-- Common functions for scripts that require any module through the engine's loader.
local M = {}

function M.Twice(x)
  return x * 2
end

return M
