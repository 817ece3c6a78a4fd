-- Written by the table generator. Do not edit: change discreteData.csv in content/tables/sheets and bake again.
return {
  [1] = { id = 1, data = "10" },
  [2] = { id = 2, data = "99" },
  [3] = { id = 3, data = "600" },
  [4] = { id = 4, data = "10" },
  [5] = { id = 5, data = "99" },
  [6] = { id = 6, data = "3600" },
  [7] = { id = 7, data = "999999" },
}
