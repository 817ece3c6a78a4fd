-- Written by the table generator. Do not edit: change adverN.csv in content/tables/sheets and bake again.
return {
  [23001] = { id = 23001, adverName = 1, priceType = 2, adverOdds = 900, gotNbr = 5, validNbr = -1, validTime = -1, desc = 2, itemID = 5000, optType = 2, saleType = 1 },
  [23002] = { id = 23002, adverName = 3, priceType = 2, adverOdds = 400, gotNbr = 10, validNbr = -1, validTime = -1, desc = 4, itemID = 5000, optType = 2, saleType = 1 },
  [23003] = { id = 23003, adverName = 5, priceType = 2, adverOdds = 150, gotNbr = 20, validNbr = -1, validTime = -1, desc = 6, itemID = 5000, optType = 2, saleType = 1 },
  [23004] = { id = 23004, adverName = 7, priceType = 2, adverOdds = 40, gotNbr = 50, validNbr = -1, validTime = -1, desc = 8, itemID = 5000, optType = 2, saleType = 1 },
  [23005] = { id = 23005, adverName = 9, priceType = 2, adverOdds = 10, gotNbr = 100, validNbr = -1, validTime = -1, desc = 10, itemID = 5000, optType = 2, saleType = 1 },
  [23006] = { id = 23006, adverName = 11, priceType = 2, adverOdds = 800, gotNbr = 1, validNbr = -1, validTime = -1, desc = 12, itemID = 5001, optType = 2, saleType = 1 },
  [23007] = { id = 23007, adverName = 13, priceType = 2, adverOdds = 350, gotNbr = 2, validNbr = -1, validTime = -1, desc = 14, itemID = 5001, optType = 2, saleType = 1 },
  [23008] = { id = 23008, adverName = 15, priceType = 2, adverOdds = 100, gotNbr = 5, validNbr = -1, validTime = -1, desc = 16, itemID = 5001, optType = 2, saleType = 1 },
  [23009] = { id = 23009, adverName = 17, priceType = 2, adverOdds = 450, gotNbr = 1, validNbr = -1, validTime = -1, desc = 18, itemID = 5002, optType = 2, saleType = 1 },
  [23010] = { id = 23010, adverName = 19, priceType = 2, adverOdds = 150, gotNbr = 2, validNbr = -1, validTime = -1, desc = 20, itemID = 5002, optType = 2, saleType = 1 },
  [23011] = { id = 23011, adverName = 21, priceType = 2, adverOdds = 200, gotNbr = 300, validNbr = -1, validTime = -1, desc = 22, itemID = 5031, optType = 3, saleType = 2 },
  [23012] = { id = 23012, adverName = 23, priceType = 2, adverOdds = 80, gotNbr = 600, validNbr = -1, validTime = -1, desc = 24, itemID = 5031, optType = 3, saleType = 2 },
  [23013] = { id = 23013, adverName = 25, priceType = 2, adverOdds = 30, gotNbr = 900, validNbr = -1, validTime = -1, desc = 26, itemID = 5031, optType = 3, saleType = 2 },
  [23014] = { id = 23014, adverName = 27, priceType = 2, adverOdds = 6340, gotNbr = 0, validNbr = -1, validTime = -1, desc = 28, optType = 2, saleType = 1 },
}
