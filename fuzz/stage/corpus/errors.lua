function main()
  print(pcall(STG.CreateEnemy, 'x', {}, nil))
  STG.Wait()
  error(setmetatable({}, {__tostring = function() return ('e'):rep(5000) end}))
end
