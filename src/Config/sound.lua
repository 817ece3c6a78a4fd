-- Written by the table generator. Do not edit: change sound.csv in content/tables/sheets and bake again.
return {
  [10001] = { id = 10001, path = "sound/bg1.mp3" },
  [10002] = { id = 10002, path = "sound/bg2.mp3" },
  [10003] = { id = 10003, path = "sound/bg3.mp3" },
  [10004] = { id = 10004, path = "sound/bg4.mp3" },
  [20001] = { id = 20001, path = "sound/button.mp3" },
  [30001] = { id = 30001, path = "sound/trackSwitch.mp3" },
  [30002] = { id = 30002, path = "sound/true.mp3" },
  [30003] = { id = 30003, path = "sound/false.mp3" },
  [30004] = { id = 30004, path = "sound/pass.mp3" },
  [30005] = { id = 30005, path = "sound/pass1.mp3" },
}
