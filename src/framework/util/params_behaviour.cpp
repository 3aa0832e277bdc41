#include "framework/util/params_behaviour.h"

#include "engine/scene/fields.h"

namespace Tarvik {
namespace {

/// Goes through values, so that a clone gets arrays of its own.
template <class T>
void addArray(Fields<ParamsBehaviour>& fields, std::string_view name,
              ParamsBehaviour::Array<T> ParamsBehaviour::* array) {
    fields.add(
        name, [array](const ParamsBehaviour& params) { return params.*array ? *(params.*array) : std::vector<T>(); },
        [array](ParamsBehaviour& params, std::vector<T> values) {
            params.*array = std::make_shared<std::vector<T>>(std::move(values));
        });
}

}  // namespace

void ParamsBehaviour::Describe(Fields<ParamsBehaviour>& fields) {
    addArray(fields, "iniParams", &ParamsBehaviour::iniParams_);
    addArray(fields, "floatParams", &ParamsBehaviour::floatParams_);
    addArray(fields, "strParams", &ParamsBehaviour::strParams_);
}

}  // namespace Tarvik
