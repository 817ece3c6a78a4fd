


local M = {
	[1] = {
		time = 0,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "乐曲起始点",
				isValid = true,
			},
			[2] = {
				eventID = 201,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[2] = {
		time = 500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[3] = {
		time = 1000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[4] = {
		time = 1500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[5] = {
		time = 2000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[6] = {
		time = 2500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[7] = {
		time = 3000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[8] = {
		time = 3500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[9] = {
		time = 4000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[10] = {
		time = 4500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[11] = {
		time = 5000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[12] = {
		time = 5500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[13] = {
		time = 6000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[14] = {
		time = 6500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[15] = {
		time = 7000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[16] = {
		time = 7500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[17] = {
		time = 8000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[18] = {
		time = 8500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[19] = {
		time = 9000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[20] = {
		time = 9500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[21] = {
		time = 10000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[22] = {
		time = 10500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[23] = {
		time = 11000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[24] = {
		time = 11500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[25] = {
		time = 12000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[26] = {
		time = 12500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[27] = {
		time = 13000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[28] = {
		time = 13500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[29] = {
		time = 14000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[30] = {
		time = 14500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[31] = {
		time = 15000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[32] = {
		time = 15500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[33] = {
		time = 16000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 202,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[34] = {
		time = 16500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[35] = {
		time = 17000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[36] = {
		time = 17500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[37] = {
		time = 18000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[38] = {
		time = 18500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[39] = {
		time = 19000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[40] = {
		time = 19500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[41] = {
		time = 20000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[42] = {
		time = 20500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[43] = {
		time = 21000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[44] = {
		time = 21500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[45] = {
		time = 22000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[46] = {
		time = 22500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[47] = {
		time = 23000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[48] = {
		time = 23500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[49] = {
		time = 24000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[50] = {
		time = 24500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[51] = {
		time = 25000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[52] = {
		time = 25500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[53] = {
		time = 26000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[54] = {
		time = 26500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[55] = {
		time = 27000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[56] = {
		time = 27500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[57] = {
		time = 28000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[58] = {
		time = 28500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[59] = {
		time = 29000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[60] = {
		time = 29500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[61] = {
		time = 30000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[62] = {
		time = 30500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[63] = {
		time = 31000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[64] = {
		time = 31500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[65] = {
		time = 32000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 203,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[66] = {
		time = 32500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[67] = {
		time = 33000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[68] = {
		time = 33500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[69] = {
		time = 34000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[70] = {
		time = 34500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[71] = {
		time = 35000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[72] = {
		time = 35500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[73] = {
		time = 36000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[74] = {
		time = 36500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[75] = {
		time = 37000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[76] = {
		time = 37500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[77] = {
		time = 38000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[78] = {
		time = 38500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[79] = {
		time = 39000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[80] = {
		time = 39500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[81] = {
		time = 40000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[82] = {
		time = 40500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[83] = {
		time = 41000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[84] = {
		time = 41500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[85] = {
		time = 42000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[86] = {
		time = 42500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[87] = {
		time = 43000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[88] = {
		time = 43500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[89] = {
		time = 44000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[90] = {
		time = 44500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[91] = {
		time = 45000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[92] = {
		time = 45500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[93] = {
		time = 46000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[94] = {
		time = 46500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[95] = {
		time = 47000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[96] = {
		time = 47500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[97] = {
		time = 48000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 204,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[98] = {
		time = 48500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[99] = {
		time = 49000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[100] = {
		time = 49500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[101] = {
		time = 50000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[102] = {
		time = 50500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[103] = {
		time = 51000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[104] = {
		time = 51500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[105] = {
		time = 52000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[106] = {
		time = 52500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[107] = {
		time = 53000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[108] = {
		time = 53500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[109] = {
		time = 54000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[110] = {
		time = 54500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[111] = {
		time = 55000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[112] = {
		time = 55500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[113] = {
		time = 56000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[114] = {
		time = 56500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[115] = {
		time = 57000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[116] = {
		time = 57500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[117] = {
		time = 58000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[118] = {
		time = 58500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[119] = {
		time = 59000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[120] = {
		time = 59500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[121] = {
		time = 60000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[122] = {
		time = 60500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[123] = {
		time = 61000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[124] = {
		time = 61500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[125] = {
		time = 62000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[126] = {
		time = 62500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[127] = {
		time = 63000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[128] = {
		time = 63500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[129] = {
		time = 64000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 205,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[130] = {
		time = 64500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[131] = {
		time = 65000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[132] = {
		time = 65500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[133] = {
		time = 66000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[134] = {
		time = 66500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[135] = {
		time = 67000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[136] = {
		time = 67500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[137] = {
		time = 68000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[138] = {
		time = 68500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[139] = {
		time = 69000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[140] = {
		time = 69500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[141] = {
		time = 70000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[142] = {
		time = 70500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[143] = {
		time = 71000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[144] = {
		time = 71500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[145] = {
		time = 72000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[146] = {
		time = 72500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[147] = {
		time = 73000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[148] = {
		time = 73500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[149] = {
		time = 74000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[150] = {
		time = 74500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[151] = {
		time = 75000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[152] = {
		time = 75500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[153] = {
		time = 76000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[154] = {
		time = 76500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[155] = {
		time = 77000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[156] = {
		time = 77500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[157] = {
		time = 78000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[158] = {
		time = 78500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[159] = {
		time = 79000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[160] = {
		time = 79500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[161] = {
		time = 80000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 206,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[162] = {
		time = 80500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[163] = {
		time = 81000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[164] = {
		time = 81500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[165] = {
		time = 82000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[166] = {
		time = 82500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[167] = {
		time = 83000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[168] = {
		time = 83500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[169] = {
		time = 84000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[170] = {
		time = 84500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[171] = {
		time = 85000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[172] = {
		time = 85500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[173] = {
		time = 86000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[174] = {
		time = 86500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[175] = {
		time = 87000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[176] = {
		time = 87500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[177] = {
		time = 88000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[178] = {
		time = 88500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[179] = {
		time = 89000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[180] = {
		time = 89500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[181] = {
		time = 90000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[182] = {
		time = 90500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[183] = {
		time = 91000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[184] = {
		time = 91500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[185] = {
		time = 92000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[186] = {
		time = 92500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[187] = {
		time = 93000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[188] = {
		time = 93500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[189] = {
		time = 94000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[190] = {
		time = 94500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[191] = {
		time = 95000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[192] = {
		time = 95500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[193] = {
		time = 96000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 207,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[194] = {
		time = 96500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[195] = {
		time = 97000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[196] = {
		time = 97500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[197] = {
		time = 98000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[198] = {
		time = 98500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[199] = {
		time = 99000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[200] = {
		time = 99500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[201] = {
		time = 100000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[202] = {
		time = 100500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[203] = {
		time = 101000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[204] = {
		time = 101500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[205] = {
		time = 102000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[206] = {
		time = 102500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[207] = {
		time = 103000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[208] = {
		time = 103500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[209] = {
		time = 104000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[210] = {
		time = 104500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[211] = {
		time = 105000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[212] = {
		time = 105500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[213] = {
		time = 106000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[214] = {
		time = 106500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[215] = {
		time = 107000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[216] = {
		time = 107500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[217] = {
		time = 108000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[218] = {
		time = 108500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[219] = {
		time = 109000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[220] = {
		time = 109500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[221] = {
		time = 110000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[222] = {
		time = 110500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[223] = {
		time = 111000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[224] = {
		time = 111500,
		isValid = false,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = false,
			},
		},
	},
	[225] = {
		time = 112000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
			[2] = {
				eventID = 208,
				args = {
					[1] = -250,
					[2] = 250,
				},
				isValid = true,
			},
		},
	},
	[226] = {
		time = 112500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[227] = {
		time = 113000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[228] = {
		time = 113500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[229] = {
		time = 114000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[230] = {
		time = 114500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[231] = {
		time = 115000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[232] = {
		time = 115500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[233] = {
		time = 116000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[234] = {
		time = 116500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[235] = {
		time = 117000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[236] = {
		time = 117500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[237] = {
		time = 118000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 101,
				apla = {
					[1] = -150,
					[2] = 150,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[238] = {
		time = 118500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 102,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[239] = {
		time = 119000,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 103,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
	[240] = {
		time = 119500,
		isValid = true,
		eventSet = {
			[1] = {
				eventID = 104,
				apla = {
					[1] = -100,
					[2] = 100,
				},
				desc = "",
				isValid = true,
			},
		},
	},
}
return M