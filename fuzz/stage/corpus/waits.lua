function main()
  STG.Fade(1, 500)
  STG.Wait(-5) STG.Wait(1) STG.Wait(2147483647)
end
