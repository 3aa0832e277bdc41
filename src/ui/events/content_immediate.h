#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Tells the size that its object's content-size fitter wants, without waiting for the frame's layout.
class ContentImmediate final : public UiComponent {
public:
    /// An object without a fitter is an error.
    ContentSizeFitter& contentSizeFitter();

    /// Lays the object out first. An axis that is fitted to its minimum gives that, and any other its preferred size.
    Vector2 GetPreferredSize();

private:
    Ref<ContentSizeFitter> m_ContentSizeFitter;
};

}  // namespace Tarvik
