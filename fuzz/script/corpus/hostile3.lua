function main() F.Wait() local s = ('a'):rep(1000) print(s:find('.-.-.-b'), s:gsub('(a)(a?)', '%2%1'), s:match('^(a+)$')) for w in s:gmatch('a-') do end coroutine.wrap(function() F.Wait() end)() end
