-- A sample of the player's record, as the game server sends it.
return {
	gem = 10000,
	rankScore = 0,
	enegry = 99,
	buff = {},
	finishRecord = {},
	cancelAdv = 1,
	package = {},
}
