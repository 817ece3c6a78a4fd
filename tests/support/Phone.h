#pragma once

#include "engine/core/Platform.h"

#include <map>

namespace engine {

/// A native side that notes each call, as "target.method signature arguments", and answers as it is told.
struct Phone : NativeSide {
    std::optional<bool> callStatic(std::string_view className, std::string_view method,
                                   const std::vector<Argument>& arguments, std::string_view signature) override {
        const auto answer = callObject(className.substr(className.rfind('/') + 1), method);
        calls.back().append(" ").append(signature);
        for (const auto& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument))
                calls.back().append(" ").append(*text);
            else
                callback = std::get<Callback>(argument);
        }
        return answer;
    }

    std::optional<bool> callObject(std::string_view object, std::string_view method) override {
        calls.push_back(std::string(object).append(".").append(method));
        const auto answer = answers.find(method);
        return answer == answers.end() ? false : answer->second;
    }

    /// By method. Nothing is a call that fails, and a method without an entry answers false.
    std::map<std::string, std::optional<bool>, std::less<>> answers;
    std::vector<std::string> calls;
    /// The last one that was handed over.
    Callback callback;
};

} // namespace engine
