#pragma once

#include "engine/ui/Text.h"
#include "src/Layout/PopupMsg/MessageRequest.h"
#include "src/Public/Update.h"

namespace brenvale {

/// Leads the player through one hot update: it checks, asks, shows the progress, retries or quits, and restarts the
/// game two seconds after a success. It is a child of its scene, and falls silent as soon as that scene is being left.
class UpdateFlow : public Node {
public:
    enum class Quit { NextFrame, AtOnce };

    /// `completed` is called when there is nothing to update, and `onRefusal` is how the game ends when the player will
    /// not have an update.
    UpdateFlow(std::function<void()> completed, Quit onRefusal);

    /// The status text. It is the flow's child, and the scene may remove it.
    [[nodiscard]] const std::shared_ptr<Text>& status() const { return _status; }
    void setStatus(std::string_view text);

private:
    void ctor() override;
    void onCode(Update::Code code);
    void onProgress(const Update::Progress& progress);
    void onSuccess();
    void retryDownload();
    template <class Callback>
    [[nodiscard]] auto whileShown(Callback callback);

    std::function<void()> _completed;
    Quit _onRefusal;
    std::shared_ptr<Text> _status;
    std::shared_ptr<ImageView> _plate;
    std::optional<Update> _run;
    /// The pause before a retry grows until a further package is reached.
    Duration _retryPause{};
    int _package = 0;
};

} // namespace brenvale
