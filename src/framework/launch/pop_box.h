/// The start-up message box, a panel below the controller's object.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace Tarvik {

class PopBox {
public:
    struct Question {
        /// The report of a failed launch, whose one button quits.
        static Question fatal(std::string title, std::string content, std::string buttonText);

        std::string title;
        std::string content;
        bool isSingle = true;  // only the right button shows
        std::function<void()> rightCallBack;
        std::function<void()> leftCallBack;
        std::string right_text;  // when empty, the language table's "OK"
        std::string left_text;   // when empty, its "Quit"
    };

    /// Either button hides the box and then runs its callback. Where nobody could press one, in a headless run or
    /// without the panel, the text goes to standard error and the run ends as a failure.
    void show(Transform& controller, Question question);

    // Null until the box has first been shown.
    Ref<Text> content_text;
    Ref<Text> title_text;
    Ref<Text> leftBtn_text;
    Ref<Text> rightBtn_text;

private:
    void findParts(Transform& controller);
    void fill(const Question& question);
    void answer(std::function<void()> callBack);

    Ref<Transform> popBoxTrans;
    Ref<Button> left_btn;
    Ref<Button> right_btn;
    Ref<Button> close_btn;
    std::function<void()> leftCallBack_;
    std::function<void()> rightCallBack_;
    Subscription leftClick_;
    Subscription rightClick_;
    Subscription closeClick_;
};

}  // namespace Tarvik
