/*
 * Publishes the widgets and the word filter to Lua, with `bindWidgets` calling one helper for each
 * larger widget. Events with several listeners take two steps: the field is bound on its class,
 * and the delegate type is registered under its own dotted name. Two small adapters stand between
 * Lua and C++ where a script may leave an argument out.
 */
#include "ui/widgets/bindings.h"

#include "engine/graphics/camera.h"
#include "engine/lua/binder.h"
#include "engine/scene/scene_object.h"
#include "ui/events/multicast_binding.h"
#include "ui/widgets/data_picker.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/polygon_image.h"
#include "ui/widgets/scroll_move.h"
#include "ui/widgets/shielded_word_manager.h"

namespace Tarvik {
namespace {

void bindEmojiText(LuaState& lua) {
    auto text = lua.bindClass<EmojiText, Text>("EmojiText");
    text.constant("s_HrefRegex", EmojiText::s_HrefRegex)
        .method("OnPointerClick", &EmojiText::OnPointerClick)
        .method("AddHrefClickLuaFunction", &EmojiText::AddHrefClickLuaFunction)
        .field("emojiContentData", &EmojiText::emojiContentData)
        .field("isCustomEmojiSize", &EmojiText::isCustomEmojiSize)
        .field("customSize", &EmojiText::customSize)
        .field("realString", &EmojiText::realString)
        .field("realHrefString", &EmojiText::realHrefString)
        .field("emojiLenth", &EmojiText::emojiLenth);
    // Bound apart from the plain fields above, since scripts add and remove listeners instead of
    // assigning a value.
    bindMulticastField(text, "onHrefClick", &EmojiText::onHrefClick);
    bindMulticast<EmojiText::VoidOnHrefClick>(lua, "EmojiText.VoidOnHrefClick");
}

void bindChart(LuaState& lua) {
    lua.bindClass<PolygonImageEdge>("PolygonImageEdge")
        .property("EdgeCount", &PolygonImageEdge::EdgeCount)
        .property("Weights", &PolygonImageEdge::Weights);
    // `texture` is registered with a getter and a setter, so an assignment from a script goes
    // through `setTexture`.
    lua.bindClass<PolygonImage, Graphic>("PolygonImage")
        .method("setvalue", &PolygonImage::setvalue)
        .method("IsRaycastLocationValid", &PolygonImage::IsRaycastLocationValid)
        .method("OnAfterDeserialize", &PolygonImage::OnAfterDeserialize)
        .method("OnBeforeSerialize", &PolygonImage::OnBeforeSerialize)
        .field("current", &PolygonImage::current)
        .field("edgeWeights", &PolygonImage::edgeWeights)
        .property("texture", &PolygonImage::texture, &PolygonImage::setTexture);
}

void bindPicker(LuaState& lua) {
    // Scripts have two ways to move the wheel. Assigning `currentValue` places the cells anew at
    // the next physics step without motion, while the scroll methods start a bounce.
    // `SelectedIndex` is given no setter.
    auto picker = lua.bindClass<DataPicker, UiComponent>("DataPicker");
    picker.method("AddChild", &DataPicker::AddChild)
        .method("EnableChild", &DataPicker::EnableChild)
        .method("RemoveChild", &DataPicker::RemoveChild)
        .method("RemoveAllChildren", &DataPicker::RemoveAllChildren)
        .method("ScrollToIndex", &DataPicker::ScrollToIndex)
        .method("ScrollToChild", &DataPicker::ScrollToChild)
        .property("SelectedIndex", &DataPicker::SelectedIndex)
        .property("currentValue", &DataPicker::currentValue, &DataPicker::setCurrentValue)
        .field("Touchable", &DataPicker::Touchable);
    bindMulticastField(picker, "onPicked", &DataPicker::onPicked);
    bindMulticast<DataPicker::VoidDelegate>(lua, "DataPicker.VoidDelegate");
}

// Lets scripts omit `force`, which then counts as false. As a free function it takes the widget as
// its first parameter, so it can be bound like a method.
void moveToItem(ScrollMove& self, std::int32_t index, float time, std::function<void()> func, std::int32_t ease,
                std::optional<bool> force) {
    self.MoveToItem(index, time, std::move(func), ease, force.value_or(false));
}

// A nil list is ignored, and the words already loaded stay as they are. An empty table is not nil
// and is passed on.
void loadWords(WBShieldedWordManager& self, const std::optional<std::vector<std::string>>& words) {
    if (words) self.LoadShieldedWord(*words);
}

}  // namespace

void bindWidgets(LuaState& lua) {
    bindEmojiText(lua);
    bindChart(lua);
    bindPicker(lua);
    lua.bindClass<ScrollMove, UiComponent>("ScrollMove").method("MoveToItem", &moveToItem);
    lua.bindClass<WBShieldedWordManager>("WBShieldedWordManager")
        .function("GetInstance", &WBShieldedWordManager::GetInstance)
        .method("LoadShieldedWord", &loadWords)
        .method("HasLoad", &WBShieldedWordManager::HasLoad)
        .method("CheckShieldedWord", &WBShieldedWordManager::CheckShieldedWord);
}

}  // namespace Tarvik
