#pragma once

#include "engine/runtime/DataValue.h"
#include "tests/support/GameTest.h"

namespace brenvale {

/// The game on its start screen, with what it does not ship: the effect and feature tables, the effects' designer
/// files, sound 32, and the tips of the countdowns and the rank lines.
class SuppliedGameTest : public GameTest {
protected:
    SuppliedGameTest();

private:
    /// Answers a shipped module's entries, for a longer one to take its place.
    [[nodiscard]] static DataValue::Table shipped(const std::string& sheet);
    void supply(const std::string& sheet, const DataValue::Table& rows);
};

} // namespace brenvale
