#include "src/Data/ReplyPart.h"

#include "src/Prelude.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace brenvale::Data {

namespace {

/// Some thirty thousand years, so that sums and differences of moments cannot overflow.
constexpr double furthestMoment = 1e15;

/// The error names the value's type alone, since it is logged and the value may be a secret.
const Json& expect(bool fits, std::string_view shape, const Json& value) {
    if (!fits)
        fail("expected {}, found {}", shape, value.type_name());
    return value;
}

} // namespace

const Json& asRecord(const Json& value) {
    return expect(value.is_object(), "a record", value);
}

const Json& asList(const Json& value) {
    return expect(value.is_array(), "a list", value);
}

const Json& asTable(const Json& value) {
    return expect(value.is_structured(), "a record or a list", value);
}

double asNumber(const Json& value) {
    return expect(value.is_number(), "a number", value);
}

int asInteger(const Json& value) {
    const double number = asNumber(value);
    return expect(number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max(), "an integer",
                  value);
}

Moment asMoment(const Json& value) {
    const double milliseconds = std::floor(asNumber(value));
    expect(std::abs(milliseconds) <= furthestMoment, "a moment", value);
    return Moment(Moment::duration(static_cast<Moment::rep>(milliseconds)));
}

const Json* findMember(const Json& record, const char* name) {
    const auto member = asRecord(record).find(name);
    return member == record.end() || member->is_null() ? nullptr : &*member;
}

} // namespace brenvale::Data
