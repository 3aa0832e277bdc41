-- The shapes and texts that stand over the pitch. SoccerCtrl fills them in, and the pitch moves and hides them.
local Commentary = require("Match.Commentary")
local Kit = require("UI.Kit")
local Theme = require("UI.Theme")

local Vector2 = Engine.Vector2

local Overlay = {}

-- By isMine; the players' kits.
local SHIRTS = {[true] = Engine.Color.parse("#1c62d6"), [false] = Engine.Color.parse("#d8362c")}
local WIDTH = 1080 - 2 * Theme.gap
local BAR_HEIGHT = 110

local function hidden(component)
    component.sceneObject:setActive(false)
    return component
end

-- A pill whose first child is its text, as the pitch expects of a label. Returns both.
local function pill(parent, options)
    options.radius = Kit.ROUND
    local box = Kit.Box(parent, options)
    local label = Kit.Label(box, {
        inset = 0, text = options.text, size = options.size or Theme.captionSize, bold = options.bold,
        color = options.ink,
    })
    return box.transform, label
end

local function addScoreboard(overlay, onBack)
    local bar = Kit.Box(overlay.canvas, {
        name = "Scoreboard", at = "top", y = -Theme.gap, width = 740, height = BAR_HEIGHT, radius = Kit.ROUND,
        color = Theme.backdrop,
    })
    for _, isMine in ipairs({true, false}) do
        pill(bar, {
            at = isMine and "left" or "right", x = isMine and 14 or -14, width = 250, height = BAR_HEIGHT - 28,
            color = SHIRTS[isMine], text = Commentary.TEAMS[isMine], size = Theme.bodySize, bold = true,
        })
    end
    overlay.score = Kit.Label(bar, {name = "Score", inset = 0, text = "0 - 0", size = Theme.headingSize, bold = true})
    overlay.clock = select(2, pill(bar, {
        name = "Clock", at = "bottom", y = -66, width = 170, height = 56, color = Theme.shade, text = "00:00",
    }))

    local back = Kit.Button(overlay.canvas, {
        name = "Back", at = "topLeft", x = Theme.gap, y = -Theme.gap, width = BAR_HEIGHT, height = BAR_HEIGHT,
        color = Theme.backdrop, owner = overlay, onClick = onBack,
    })
    Kit.Chevron(back, {back = true, x = -3})
end

local function addArrow(overlay)
    local arrow = Kit.Box(overlay.pointers, {
        name = "Arrow", width = 80, height = 80, radius = Kit.ROUND, color = Theme.gold,
    })
    Kit.Label(arrow, {inset = 0, size = Theme.captionSize, bold = true, color = Theme.textOnAccent})
    Kit.Chevron(arrow, {y = 54, color = Theme.gold}).localEulerAngles = Engine.Vector3(0, 0, 90)
    overlay.arrow = hidden(arrow).transform
end

-- SoccerPitch:FlashGoal blinks the image, and colours its first child's first child and its second child.
local function addGoalBanner(overlay)
    local banner = Kit.Box(overlay.canvas, {
        name = "GoalBanner", width = 640, height = 230, radius = Theme.radius,
    })
    Kit.Label(Kit.Node(banner, {
        inset = {0, 70, 0, 0}}), {inset = 0, text = "GOAL!", size = Theme.titleSize, bold = true,
    })
    overlay.scorer = Kit.Label(banner, {inset = {0, 20, 0, 150}, bold = true})
    overlay.goalBanner = hidden(banner)
end

-- onBack is called when the user has seen enough.
function Overlay.New(onBack)
    local canvas = Kit.Screen("Match", {transparent = true})
    local overlay = {canvas = canvas}
    overlay.pointers = Kit.Node(canvas, {name = "Pointers", inset = Theme.margin})
    overlay.field = Kit.Node(canvas, {name = "Field", inset = 0})

    overlay.nameLabel = hidden(pill(overlay.pointers, {name = "Name", width = 170, height = 46, color = Theme.shade}))
    addArrow(overlay)
    addScoreboard(overlay, onBack)
    addGoalBanner(overlay)

    overlay.notice, overlay.noticeText = pill(canvas, {
        name = "Notice", at = "top", y = -230, width = 900, height = 76, color = Theme.shade, size = 36,
        ink = Theme.gold,
    })
    hidden(overlay.notice)

    -- The pitch places the comment from its parent's middle.
    local strip = Kit.Node(canvas, {name = "Comments", at = "bottom", y = 120})
    overlay.comment, overlay.commentText = pill(strip, {
        name = "Comment", width = WIDTH, height = BAR_HEIGHT, color = Theme.shade, size = 44,
    })
    hidden(overlay.comment)
    return overlay
end

function Overlay.Bubble(overlay, text)
    return (pill(overlay.field, {
        name = "Bubble", width = 200, height = 60, color = Theme.text, text = text, bold = true,
        ink = Theme.textOnAccent,
    }))
end

function Overlay.Skill(overlay, name)
    return (pill(overlay.field, {
        name = "Skill", width = 290, height = 58, color = Theme.gold, text = name, bold = true,
        ink = Theme.textOnAccent,
    }))
end

function Overlay.Odds(overlay, text, isGood)
    return (pill(overlay.field, {
        name = "Odds", width = 300, height = 58, color = isGood and Theme.accent or Theme.danger, text = text,
        bold = true,
        ink = Theme.textOnAccent,
    }))
end

-- Two players face to face, each {name, abilities, isMine}, over a bar that the first fills by `percent`. It replaces
-- the previous one.
function Overlay.Duel(overlay, first, second, percent)
    Kit.Destroy(overlay.duel)
    local panel = Kit.Box(overlay.canvas, {
        name = "Duel", at = "bottomLeft", width = WIDTH, height = 190, radius = Theme.radius, color = Theme.shade,
    })
    panel.transform.pivot = Vector2(0.5, 0.5)
    for align, player in pairs({left = first, right = second}) do
        Kit.Label(panel, {inset = {40, 110, 40, 16}, align = align, text = player.name, bold = true})
        Kit.Label(panel, {
            inset = {40, 66, 40, 80}, align = align, text = player.abilities, size = Theme.captionSize,
            color = Theme.mutedText,
        })
    end
    Kit.Label(panel, {
        inset = {0, 66, 0, 16}, text = percent .. "%", size = Theme.headingSize, bold = true, color = Theme.gold,
    })

    local length = WIDTH - 80
    local bar = Kit.Box(panel, {
        at = "bottom", y = 28, width = length, height = 20, radius = Kit.ROUND, color = SHIRTS[second.isMine],
    })
    Kit.Box(bar, {
        at = "left", width = length * percent / 100, height = 20, radius = Kit.ROUND, color = SHIRTS[first.isMine],
    })
    overlay.duel = panel
    return panel.transform
end

return Overlay
