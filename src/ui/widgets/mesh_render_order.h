#pragma once

#include <cstdint>

#include "engine/graphics/renderers.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Gives the renderer beside it the sorting layer of another, and a fixed order within that layer.
class MeshRenderOrder final : public Component {
public:
    Ref<MeshRenderer> spriteTarget;
    std::int32_t orderInLayer = 0;

    /// Content is written by hand, so nothing has put the order into the renderer's own fields.
    void OnCreate() override;
    /// For a tool that has changed the fields.
    void OnValidate();
    void OnReset();

    static void Describe(Fields<MeshRenderOrder>& fields);

private:
    void applyTo(Renderer* renderer) const;
};

}  // namespace Tarvik
