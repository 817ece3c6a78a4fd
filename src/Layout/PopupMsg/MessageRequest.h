#pragma once

#include "src/Public/Arguments.h"
#include "src/Public/Global.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace brenvale {

using OnAnswer = std::function<void(PopupResult)>;
/// A button without an entry keeps its default title.
using ButtonTexts = std::map<PopupResult, std::string>;

/// What a message box is opened with.
struct MessageRequest {
    std::optional<std::string> text;
    OnAnswer callback;
    ButtonTexts buttonTexts;
};

/// What a box that counts down is opened with.
struct TimedMessageRequest {
    std::string str;
    OnAnswer callback;
    std::optional<Duration> time;
    ButtonTexts buttonText;
    Arguments datas;
};

} // namespace brenvale
