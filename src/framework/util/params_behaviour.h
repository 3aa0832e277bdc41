/// Three small arrays of parameters that content can hang on a scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// The arrays are shared with whoever sets or gets them, never copied.
class ParamsBehaviour final : public Component {
public:
    template <class T>
    using Array = std::shared_ptr<std::vector<T>>;
    using Text = std::optional<std::string>;

    void SetIntParams(Array<std::int32_t> ints) { iniParams_ = std::move(ints); }
    void SetFloatParams(Array<float> floats) { floatParams_ = std::move(floats); }
    void SetStringParams(Array<Text> strs) { strParams_ = std::move(strs); }

    Array<std::int32_t> GetIntParams() const { return iniParams_; }
    Array<float> GetFloatParams() const { return floatParams_; }
    Array<Text> GetStringParams() const { return strParams_; }

    static void Describe(Fields<ParamsBehaviour>& fields);

private:
    static constexpr std::size_t kInitialCount = 10;

    Array<std::int32_t> iniParams_ = std::make_shared<std::vector<std::int32_t>>(kInitialCount);
    Array<float> floatParams_ = std::make_shared<std::vector<float>>(kInitialCount);
    Array<Text> strParams_ = std::make_shared<std::vector<Text>>(kInitialCount);
};

}  // namespace Tarvik
