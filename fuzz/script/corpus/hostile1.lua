local h = setmetatable({w = F.Wait}, {__gc = function(o) KEEP = o.w end}) h = nil F = nil collectgarbage() KEEP(1)
