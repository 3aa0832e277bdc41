-- Builds the sample's screens from shapes and text, in the theme's style.
--
-- A builder takes its parent (any component) and a table of options, and returns its main component. All know `name`
-- and one of two placements:
--   at = "top" (or "center", "bottomLeft", …), x, y, width, height   its point of that name, from the parent's
--   inset = 20, or {left, bottom, right, top}                        the whole parent, less these margins
-- A handler is called as Game.OnPointClick or the control calls it: with `owner` first.
local Theme = require("UI.Theme")

local Util, Vector2, Alignment = Tarvik.Util, Engine.Vector2, Engine.Alignment

local Kit = {}

local POINTS = {
    topLeft = {0, 1, Alignment.UpperLeft}, top = {0.5, 1, Alignment.UpperCenter},
    topRight = {1, 1, Alignment.UpperRight}, left = {0, 0.5, Alignment.MiddleLeft},
    center = {0.5, 0.5, Alignment.MiddleCenter}, right = {1, 0.5, Alignment.MiddleRight},
    bottomLeft = {0, 0, Alignment.LowerLeft}, bottom = {0.5, 0, Alignment.LowerCenter},
    bottomRight = {1, 0, Alignment.LowerRight},
}

-- A radius that makes any box a pill or a disc.
Kit.ROUND = math.huge

local function point(name)
    return unpack(POINTS[name] or error("no point is called " .. tostring(name)))
end

local function sides(margins)
    if type(margins) == "table" then return unpack(margins) end
    return margins, margins, margins, margins
end

local function withDefaults(options, defaults)
    for key, value in pairs(options) do defaults[key] = value end
    return defaults
end

-- An empty rectangle.
function Kit.Node(parent, options)
    local rect = Engine.RectTransform.of(Engine.SceneObject(options.name or "Node", parent.transform))
    if options.inset then
        local left, bottom, right, top = sides(options.inset)
        rect.anchorMin, rect.anchorMax = Vector2(0, 0), Vector2(1, 1)
        rect.offsetMin = Vector2(left, bottom)
        rect.offsetMax = Vector2(-right, -top)
    else
        local x, y = point(options.at or "center")
        rect.anchorMin, rect.anchorMax, rect.pivot = Vector2(x, y), Vector2(x, y), Vector2(x, y)
        rect.anchoredPosition = Vector2(options.x or 0, options.y or 0)
        rect.size = Vector2(options.width or 100, options.height or 100)
    end
    return rect
end

-- color, radius, and `solid` for one that stops presses.
function Kit.Box(parent, options)
    local image = Kit.Node(parent, options).sceneObject:addComponent("Image")
    image.color = options.color or Theme.surface
    image.cornerRadius = options.radius or 0
    image.raycastTarget = options.solid == true
    return image
end

-- text, size, color, bold, align (a point's name), and `class` for another kind of text, such as "LinkLabel".
function Kit.Label(parent, options)
    local label = Kit.Node(parent, options).sceneObject:addComponent(options.class or "Text")
    label.fontSize = options.size or Theme.bodySize
    label.fontStyle = options.bold and Engine.FontStyle.Bold or Engine.FontStyle.Normal
    label.color = options.color or Theme.text
    label.alignment = select(3, point(options.align or "center"))
    label.raycastTarget = options.class ~= nil
    label.text = options.text or ""
    return label
end

-- The canvas of a screen, over the login scene's. It has the theme's backdrop unless it is `transparent`.
function Kit.Screen(name, options)
    local root = Engine.SceneObject(name)
    root.layer = Engine.Layers.byName("UI")
    root:addComponent("Canvas").sortingOrder = 1
    local canvas = Util.AddUICompToPanel(root)
    if not (options and options.transparent) then
        Kit.Box(canvas, {name = "Backdrop", inset = 0, color = Theme.backdrop, solid = true})
    end
    return canvas
end

-- For a screen's Close: a scene change may have taken the canvas already.
function Kit.Destroy(component)
    if component and component:isAlive() then component.sceneObject:destroy() end
end

-- Lines its children up: a column that they fill from side to side or, with `row`, a row that they share equally.
-- spacing, padding.
function Kit.Stack(parent, options)
    local stack = Kit.Node(parent, options).sceneObject:addComponent("StackLayout")
    stack.axis = options.row and Engine.Axis.Horizontal or Engine.Axis.Vertical
    stack.spacing = options.spacing or Theme.gap
    stack.padding = Engine.Vector4(sides(options.padding or 0))
    stack.fillWidth, stack.fillHeight = true, options.row == true
    return stack
end

-- A column that scrolls. Returns the column to fill, and the scroll view.
function Kit.Scroll(parent, options)
    local frame = Kit.Box(parent, withDefaults(options, {color = Engine.Color.transparent, solid = true}))
    frame.sceneObject:addComponent("RectClip")
    local column = Kit.Stack(frame, {name = "Content", at = "top", width = 0, spacing = options.spacing})
    column.transform.anchorMin, column.transform.anchorMax = Vector2(0, 1), Vector2(1, 1)
    column.sceneObject:addComponent("ContentSizeFitter").verticalFit = Engine.FitMode.PreferredSize

    local view = frame.sceneObject:addComponent("ScrollView")
    view.content, view.horizontal = column.transform, false
    return column, view
end

-- text, primary, and onClick(owner, object, argument).
function Kit.Button(parent, options)
    local face = Kit.Box(parent, withDefaults(options, {
        name = options.text, width = 360, height = Theme.controlHeight, radius = Kit.ROUND, solid = true,
        color = options.primary and Theme.accent or Theme.raised,
    }))
    local button = face.sceneObject:addComponent("Button")
    if options.text then
        local color = options.primary and Theme.textOnAccent or Theme.text
        Kit.Label(face, {name = "Text", inset = 0, text = options.text, size = options.size, color = color})
    end
    if options.argument then
        Util.AddClick(face.sceneObject, options.owner, options.onClick, options.argument)
    elseif options.onClick then
        Util.AddClick(face.sceneObject, options.owner, options.onClick)
    end
    return button
end

-- An arrowhead that points right, or left when it is `back`. color.
function Kit.Chevron(parent, options)
    local node = Kit.Node(parent, withDefaults(options, {name = "Chevron", width = 40, height = 40}))
    for side = -1, 1, 2 do
        local arm = Kit.Box(node, {
            y = side * 9, width = 34, height = 8, radius = 4, color = options.color or Theme.text,
        })
        arm.transform.localEulerAngles = Engine.Vector3(0, 0, side * (options.back and 45 or -45))
    end
    return node
end

-- A title across the top of a screen, with a back button that calls onBack(owner).
function Kit.Header(parent, options)
    local size = Theme.controlHeight
    local bar = Kit.Node(parent, {
        name = "Header", at = "top", y = -Theme.margin, width = -2 * Theme.margin, height = size,
    })
    bar.anchorMin, bar.anchorMax = Vector2(0, 1), Vector2(1, 1)
    Kit.Label(bar, {name = "Title", inset = 0, text = options.text, size = Theme.headingSize, bold = true})
    local back = Kit.Button(bar, {
        name = "Back", at = "left", width = size, owner = options.owner, onClick = options.onBack,
    })
    Kit.Chevron(back, {back = true, x = -3})
    return bar
end

-- A check box with its text beside it. isOn, onChange(owner, isOn).
function Kit.Toggle(parent, options)
    local size = 64
    local row = Kit.Box(parent, withDefaults(options, {
        name = options.text, width = 480, height = size + 24, color = Engine.Color.transparent, solid = true,
    }))
    local box = Kit.Box(row, {
        name = "Box", at = "left", width = size, height = size, radius = 16, color = Theme.raised,
    })
    local mark = Kit.Box(box, {name = "Mark", inset = 14, radius = 8, color = Theme.accent})
    Kit.Label(row, {name = "Text", inset = {size + Theme.gap, 0, 0, 0}, text = options.text, align = "left"})

    local toggle = row.sceneObject:addComponent("Toggle")
    toggle.targetGraphic, toggle.checkmark = box, mark.sceneObject
    toggle.isOn = options.isOn == true
    if options.onChange then Util.AddToggleValueChange(row.sceneObject, options.owner, options.onChange) end
    return toggle
end

-- value, min, max, wholeNumbers, onChange(owner, value). Without a handler it is a progress bar.
function Kit.Slider(parent, options)
    local knob, thickness = 56, 16
    local area = Kit.Box(parent, withDefaults(options, {
        name = "Slider", width = 600, height = knob + 24, color = Engine.Color.transparent, solid = true,
    }))
    local track = Kit.Box(area, {
        name = "Track", width = -knob, height = thickness, radius = Kit.ROUND, color = Theme.raised,
    })
    track.transform.anchorMin, track.transform.anchorMax = Vector2(0, 0.5), Vector2(1, 0.5)

    local slider = area.sceneObject:addComponent("Slider")
    slider.fill = Kit.Box(track, {name = "Fill", inset = 0, radius = Kit.ROUND, color = Theme.accent}).transform
    slider.minValue = options.min or 0
    slider.maxValue = options.max or 1
    slider.wholeNumbers = options.wholeNumbers == true
    slider.value = options.value or 0
    slider.interactable = options.onChange ~= nil
    if options.onChange then
        local handle = Kit.Box(track, {
            name = "Handle", width = knob, height = knob, radius = Kit.ROUND, color = Theme.text,
        })
        slider.handle, slider.targetGraphic = handle.transform, handle
        Util.AddSliderValueChange(area.sceneObject, options.owner, options.onChange)
    end
    return slider
end

-- text, hint, limit, onChange(owner, text), onEnd(owner, text).
function Kit.Input(parent, options)
    local box = Kit.Box(parent, withDefaults(options, {
        name = "Input", width = 600, height = Theme.controlHeight, radius = 24, color = Theme.raised, solid = true,
    }))
    local inset = {Theme.gap, 0, Theme.gap, 0}
    local hint = Kit.Label(box, {
        name = "Hint", inset = inset, align = "left", text = options.hint, color = Theme.mutedText,
    })

    local field = box.sceneObject:addComponent("InputField")
    field.label, field.placeholder = Kit.Label(box, {name = "Text", inset = inset, align = "left"}), hint.sceneObject
    field.characterLimit = options.limit or 0
    field.text = options.text or ""
    if options.onChange then Util.AddInputFieldValueChange(box.sceneObject, options.owner, options.onChange) end
    if options.onEnd then Util.AddInputFieldEndEdit(box.sceneObject, options.owner, options.onEnd) end
    return field
end

return Kit
