local PARTICLE = 1
local ANIMATION = 2

return {
  { id = 1, name = "effect/steam.plist", effectType = PARTICLE },
  { id = 2, name = "effect/sparks.plist", effectType = PARTICLE },
  { id = 3, name = "effect/leaves.plist", effectType = PARTICLE },
  { id = 4, name = "effect/stars.plist", effectType = PARTICLE },
  { id = 5, name = "effect/chest.csb", effectType = ANIMATION, actName = "open" },
}
