/*
 * Builds the shader programs for sprites and fills image views with pictures from the web. init
 * stores the programs that greySprite and brightSprite use, so it has to come first. A web picture
 * is shown from its saved file if there is one; otherwise the view gets a placeholder while the
 * picture is downloaded, and the same closure shows it once it is saved.
 */
#include "engine/gfx/Program.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/net/Download.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Config.h"
#include "src/Public/Update.h"
#include "src/Public/Utils.h"
#include "src/Public/UtilsExtras.h"

namespace brenvale {

namespace {

constexpr std::string_view placeholderName = "webImageDefaultName";

using Setting = Global<std::string>;

std::shared_ptr<Program> buildProgram(const Setting& vertex, const Setting& fragment, const Setting& cacheName) {
    // Each setting is looked up before it is read, as reading an absent one stops with an error.
    // The program stays null instead, and for the grey one greySprite then leaves sprites as they
    // are.
    auto program = vertex.find() && fragment.find() && cacheName.find() ? Program::build(*vertex, *fragment) : nullptr;
    if (program)
        programs().add(*cacheName, program);
    else
        print("create grey shader failure!");
    return program;
}

void showImage(ImageView& view, std::string_view path) {
    // The placeholder is a child, separate from the view's own image, so it has to be removed by
    // itself. A view that is reused loses its earlier placeholder here too.
    if (const auto placeholder = view.child(placeholderName))
        placeholder->removeFromParent();
    view.setImage(imageFile(path));
}

} // namespace

void Utils::init() {
    glRedToWhiteProgram =
        buildProgram(GL_VERT_RED_CHANGE_WHITE_SOURCE, GL_FSH_RED_CHANGE_WHITE_SOURCE, GL_RED_CHANGE_WHITE_SHADER_NAME);
    glWhiteToRedProgram =
        buildProgram(GL_VERT_WHITE_CHANGE_RED_SOURCE, GL_FSH_WHITE_CHANGE_RED_SOURCE, GL_WHITE_CHANGE_RED_SHADER_NAME);
    glGreyProgram = buildProgram(GL_VERT_GREY_SOURCE, GL_FSH_GREY_SOURCE, GL_GREY_SHADER_NAME);
    glBrightProgram = programs().sprite();
}

void Utils::greySprite(Sprite& spr) const {
    if (glGreyProgram)
        spr.setProgram(glGreyProgram);
}

void Utils::brightSprite(Sprite& spr) const {
    spr.setProgram(glBrightProgram);
}

std::string Utils::getWebImageSavePath() const {
    return *STORAGE_PATH_IMAGE;
}

void Utils::setWebImageToImageView(ImageView& imageView, const std::string& fileName,
                                   std::function<void()> func) const {
    if (fileName.empty())
        return print("网络图片名字为nil");
    if (!fileName.ends_with(".png") && !fileName.ends_with(".jpg"))
        return print("网络图片名字类型错误，只能是png或者jpg");
    if (!isPlainFileName(fileName))
        return print("a web image's name must not lead out of its folder");

    const auto path = getWebImageSavePath() + fileName;
    // The view is held weakly, since it may be gone when the download ends; then func is not
    // called either.
    const auto show = [watched = imageView.weak_from_this(), path, func = std::move(func)] {
        const auto view = std::static_pointer_cast<ImageView>(watched.lock());
        if (!view)
            return;
        showImage(*view, path);
        if (func)
            func();
    };
    // For a saved picture func runs before this method returns. Otherwise it runs after the
    // download, and not at all if that or the saving fails.
    if (files().exists(path))
        return show();

    showImage(imageView, "other/transparent.png");
    const auto placeholder = imageView.add(make<ImageView>("other/hdtb_dqz.png"));
    placeholder->setName(placeholderName);
    placeholder->setPosition(imageView.size() / 2.0f);

    const auto arrived = [path, show](Download::Code code, const Download::Image& image) {
        if (code != Download::Code::Success)
            return;
        // Another view may have fetched the same picture meanwhile, and then its file is used as
        // it is.
        if (!files().exists(path)) {
            // The start refuses a cache folder that is a link, and one that has become a link since is not written
            // through.
            if (files().leadsThroughLink(path))
                return print(fmt::format("{} leads through a link", path));
            if (!image.saveToFile(path))
                return;
            // The key is the same path that showImage asks for next.
            textures().add(path, image.picture);
        }
        show();
    };
    // A picture larger than the screen shows nothing more, and costs its whole size in memory.
    const auto screen = director().frameSize();
    // The limit is the longer side: 1920 for a frame of 1920 by 1080.
    Download::createDownloadImage(*GAME_RESOURCES_SERVER_PORT + fileName, _lifetime,
                                  static_cast<int>(std::max(screen.x, screen.y)), arrived);
}

} // namespace brenvale
