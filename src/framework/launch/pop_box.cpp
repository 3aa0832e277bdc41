#include "framework/launch/pop_box.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "framework/config/text_ids.h"
#include "framework/util/startup.h"

namespace Tarvik {
namespace {

template <class T>
T& partAt(const Transform& parent, std::string_view path) {
    return parent.require(path).sceneObject().requireComponent<T>();
}

std::string labelOr(const std::string& label, std::int32_t fallbackId) {
    return label.empty() ? Startup::GetLanguageString(fallbackId) : label;
}

}  // namespace

PopBox::Question PopBox::Question::fatal(std::string title, std::string content, std::string buttonText) {
    return {.title = std::move(title),
            .content = std::move(content),
            .rightCallBack = [] { Application::quit(EXIT_FAILURE); },
            .right_text = std::move(buttonText)};
}

void PopBox::show(Transform& controller, Question question) {
    leftCallBack_ = std::move(question.leftCallBack);
    rightCallBack_ = std::move(question.rightCallBack);

    const bool shown = Log::guarded([&] {
        if (!popBoxTrans) findParts(controller);
        fill(question);
    });
    if (shown && !Application::host().headless) return;

    fmt::print(stderr, "{}\n{}\n", printable(question.title), printable(question.content));
    Application::quit(EXIT_FAILURE);
}

void PopBox::findParts(Transform& controller) {
    Transform& box = controller.require("Gengxin/Tanchuang_tishiView");
    const Transform& window = box.require("center/chuangkou");
    content_text = partAt<Text>(window, "scroll/grid/Text");
    title_text = partAt<Text>(window, "Text_biaoti");
    left_btn = partAt<Button>(window, "Button_Grid/Button_quxiao");
    right_btn = partAt<Button>(window, "Button_Grid/Button_queding");
    close_btn = partAt<Button>(window, "ditu/Button_guanbi");
    leftBtn_text = partAt<Text>(left_btn->transform(), "Text");
    rightBtn_text = partAt<Text>(right_btn->transform(), "Text");

    leftClick_ = left_btn->onClick.subscribe([this] { answer(leftCallBack_); });
    rightClick_ = right_btn->onClick.subscribe([this] { answer(rightCallBack_); });
    closeClick_ = close_btn->onClick.subscribe([this] { answer(nullptr); });
    popBoxTrans = box;
}

void PopBox::fill(const Question& question) {
    left_btn->sceneObject().setActive(!question.isSingle);
    close_btn->sceneObject().setActive(false);
    leftBtn_text->setText(labelOr(question.left_text, TextId::kQuit));
    rightBtn_text->setText(labelOr(question.right_text, TextId::kConfirm));
    title_text->setText(question.title);
    content_text->setText(question.content);
    popBoxTrans->sceneObject().setActive(true);
}

// The callback is a copy, because it may well show the next box.
void PopBox::answer(std::function<void()> callBack) {
    popBoxTrans->sceneObject().setActive(false);
    if (callBack) callBack();
}

}  // namespace Tarvik
