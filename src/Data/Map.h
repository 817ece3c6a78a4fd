#pragma once

#include "src/Prelude.h"

namespace brenvale::Data {

/// The grade store: the difficulty that the battle plays at. It is never saved.
class Map {
public:
    static constexpr std::string_view moduleName = "Data.Map";

    [[nodiscard]] int getGrade() const { return grade; }
    /// Clamps to the grades that exist.
    void setGrade(int n);
    [[nodiscard]] static int getGradeMax();
    [[nodiscard]] static int getGradeMin() { return 1; }
    /// Stores the grade as it is and opens the battle.
    void startGame(int startGrade);

private:
    int grade = 1;
};

} // namespace brenvale::Data
