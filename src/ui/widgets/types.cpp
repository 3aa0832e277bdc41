/*
 * Adds the widget shaders, then registers each widget type with its base under the name that
 * content uses.
 */
#include "ui/widgets/types.h"

#include "engine/scene/fields.h"
#include "ui/widgets/data_picker.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/masks.h"
#include "ui/widgets/mesh_render_order.h"
#include "ui/widgets/polygon_image.h"
#include "ui/widgets/scroll_move.h"
#include "ui/widgets/shaders.h"

namespace Tarvik {

void registerWidgetTypes() {
    // Must run before a mask is created, since its OnCreate builds a material from a shader name.
    addWidgetShaders();
    Types::add<EmojiText, Text>("EmojiText");
    // Both masks are registered directly under MeshModifier; ShapeMask between them gets no name.
    Types::add<CircleMask, MeshModifier>("CircleMask");
    Types::add<MaskImage, MeshModifier>("MaskImage");
    Types::add<MeshRenderOrder, Component>("MeshRenderOrder");
    Types::add<PolygonImage, Graphic>("PolygonImage");
    Types::add<DataPicker, UiComponent>("DataPicker");
    Types::add<ScrollMove, UiComponent>("ScrollMove");
}

}  // namespace Tarvik
