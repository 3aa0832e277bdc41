-- The first screen: the three things to try, and the two ways to start over.
local Kit = require("UI.Kit")
local Router = require("Logic.Router")
local Theme = require("UI.Theme")

local Menu = {}

local WIDTH = 1080 - 2 * Theme.margin
local BANNER_HEIGHT, CARD_HEIGHT, ICON_SIZE = 560, 200, 128
local LINE = 8 -- of the pitch's markings
local QUIT_SECONDS = 2 -- for the second press of Back

local canvas, status, quitUntil

local function disc(parent, size, color, x, y)
    return Kit.Box(parent, {x = x, y = y, width = size, height = size, radius = Kit.ROUND, color = color})
end

local function drawBall(icon)
    disc(icon, 84, Theme.text)
    disc(icon, 28, Theme.textOnAccent)
    for patch = 0, 4 do
        local seam = Kit.Box(icon, {width = 4, height = 36, color = Theme.textOnAccent})
        seam.transform.pivot = Engine.Vector2(0.5, 0)
        seam.transform.localEulerAngles = Engine.Vector3(0, 0, 72 * patch)
        Kit.Box(seam, {at = "top", y = 2, width = 26, height = 12, radius = Kit.ROUND, color = Theme.textOnAccent})
    end
end

local function drawTarget(icon)
    for ring, size in ipairs({76, 58, 40, 22}) do disc(icon, size, ring % 2 == 1 and Theme.gold or Theme.raised) end
end

local function drawTiles(icon)
    for tile = 0, 3 do
        local x, y = tile % 2 * 38 - 19, 19 - math.floor(tile / 2) * 38
        Kit.Box(icon, {x = x, y = y, width = 30, height = 30, radius = tile == 1 and Kit.ROUND or 6, color = Theme.sky})
    end
end

local CARDS = {
    {screen = "match", title = "Match", caption = "比赛 · Watch a match", drawIcon = drawBall, primary = true},
    {screen = "training", title = "Training", caption = "训练 · Run an exercise", drawIcon = drawTarget},
    {screen = "widgets", title = "Widgets", caption = "控件 · Try the controls and effects", drawIcon = drawTiles},
}

-- A white outline with grass inside it.
local function addMarking(pitch, at, width, height, radius)
    local outline = Kit.Box(pitch, {at = at, width = width, height = height, radius = radius, color = Theme.text})
    Kit.Box(outline, {inset = LINE, radius = radius - LINE, color = Theme.grass})
end

local function addBanner(column)
    local grass = Kit.Box(column, {name = "Banner", height = BANNER_HEIGHT, radius = Theme.radius, color = Theme.grass})
    local touchline = Kit.Box(grass, {inset = 44, radius = LINE, color = Theme.text})
    Kit.Box(touchline, {inset = LINE, color = Theme.grass})
    for _, side in ipairs({"left", "right"}) do
        addMarking(touchline, side, 140, 280, LINE)
        addMarking(touchline, side, 60, 136, LINE)
    end
    addMarking(touchline, "center", 176, 176, 88)
    Kit.Box(touchline, {width = LINE, height = BANNER_HEIGHT - 88, color = Theme.text})
    disc(touchline, 28, Theme.text)
end

local function addTitle(column)
    local block = Kit.Node(column, {name = "Title", height = 270})
    Kit.Label(block, {inset = {0, 80, 0, 20}, text = "PEMARIN", size = Theme.titleSize, bold = true})
    Kit.Label(block, {inset = {0, 30, 0, 180}, text = "Choose what to play", color = Theme.mutedText})
end

local function addCard(column, card)
    local button = Kit.Button(column, {
        name = card.title, height = CARD_HEIGHT, radius = Theme.radius,
        color = card.primary and Theme.accent or Theme.surface,
        owner = Menu, onClick = Menu.OnCardClick, argument = card.screen,
    })
    local ink = card.primary and Theme.textOnAccent or Theme.text
    local faintInk = card.primary and Theme.textOnAccent or Theme.mutedText
    local border = (CARD_HEIGHT - ICON_SIZE) / 2
    local left = ICON_SIZE + 2 * border

    card.drawIcon(Kit.Box(button, {
        name = "Icon", at = "left", x = border, width = ICON_SIZE, height = ICON_SIZE, radius = 28,
        color = card.primary and Theme.textOnAccent or Theme.raised,
    }))
    Kit.Label(button, {
        inset = {left, 92, 0, 0}, align = "bottomLeft", text = card.title,
        size = Theme.headingSize, bold = true, color = ink,
    })
    Kit.Label(button, {
        inset = {left, 0, 0, 116}, align = "topLeft", text = card.caption, size = Theme.captionSize, color = faintInk,
    })
    Kit.Chevron(button, {at = "right", x = -44, color = faintInk})
end

function Menu:OnCardClick(_, screen)
    Router.Show(screen)
end

function Menu:OnReloginClick()
    ProjectManager.Instance:Relogin()
end

function Menu:OnRestartClick()
    ProjectManager.Instance:Restart()
end

local function showVersion()
    status.text = "Version " .. Engine.Application.version
end

function Menu.Open()
    canvas = Kit.Screen("Menu")
    local column = Kit.Stack(canvas, {name = "Column", width = WIDTH})
    column.sceneObject:addComponent("ContentSizeFitter").verticalFit = Engine.FitMode.PreferredSize

    addBanner(column)
    addTitle(column)
    for _, card in ipairs(CARDS) do addCard(column, card) end

    local row = Kit.Stack(column, {name = "StartOver", row = true})
    Kit.Button(row, {text = "Re-login", owner = Menu, onClick = Menu.OnReloginClick})
    Kit.Button(row, {text = "Restart", owner = Menu, onClick = Menu.OnRestartClick})

    status = Kit.Label(column, {name = "Status", size = Theme.captionSize, color = Theme.mutedText})
    showVersion()
end

function Menu.Close()
    Kit.Destroy(canvas)
    canvas, status, quitUntil = nil, nil, nil
end

function Menu.OnPressBack()
    if quitUntil then return Tarvik.Util.QuitGame() end
    quitUntil = Engine.Time.realNow + QUIT_SECONDS
    status.text = "Press Back again to quit"
end

function Menu.OnFrame()
    if quitUntil and Engine.Time.realNow > quitUntil then
        quitUntil = nil
        showVersion()
    end
end

function Menu.OnApplicationPause(paused)
    Tarvik.Util.Log(paused and "The menu is paused" or "The menu is back")
end

return Menu
