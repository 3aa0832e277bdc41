-- Every widget and effect at work: a chat, a squad to pick from, masked portraits, a small stage, and sound.
local Kit = require("UI.Kit")
local Router = require("Logic.Router")
local Theme = require("UI.Theme")

local LuaHelper, Vector3 = Tarvik.LuaHelper, Engine.Vector3

local Widgets = {}

local WIDTH, CARD_WIDTH = 1080 - 2 * Theme.margin, 300
local CHAT_LINES, LINE_HEIGHT = 4, 68
local CANVAS_UNITS = 100 -- to one unit of the stage
local FORBIDDEN_WORDS = {"idiot", "cheat", "笨蛋"}

local SQUAD = {
    {name = "Okafor", rank = 2, skills = {0.5, 0.9, 0.4, 0.6, 0.8}},
    {name = "Lindqvist", rank = 3, skills = {0.7, 0.6, 0.9, 0.5, 0.6}},
    {name = "陈伟", rank = 4, skills = {0.9, 0.7, 0.6, 0.9, 0.7}},
    {name = "Moreau", rank = 5, skills = {1, 0.8, 0.9, 0.7, 0.95}},
    {name = "Haddad", injured = true},
    {name = "Tanaka", rank = 3, skills = {0.6, 0.5, 0.8, 0.9, 0.5}},
    {name = "Ferreira", rank = 1, skills = {0.4, 0.5, 0.5, 0.4, 0.6}},
    {name = "Novak", rank = 2, skills = {0.8, 0.4, 0.5, 0.7, 0.5}},
}

-- What is on show; nil while the screen is closed.
local view

local function part(name)
    return view.parts.transform:require(name).sceneObject
end

local function place(name, parent)
    return part(name):clone(parent.transform)
end

local function card(name, x, y, width, height, color)
    return Kit.Box(view.canvas, {
        name = name, x = x, y = y, width = width, height = height, radius = Theme.radius, color = color,
    })
end

local function report(text)
    view.status.text = text
end

local function say(markup, mine)
    if #view.lines == CHAT_LINES then table.remove(view.lines, 1).sceneObject:destroy() end
    local line = place("ChatLine", view.chat):findComponent("EmojiText")
    line.alignment = mine and Engine.Alignment.MiddleRight or Engine.Alignment.MiddleLeft
    line.text = markup
    line:AddHrefClickLuaFunction(Widgets.OnLinkClick)
    table.insert(view.lines, line)
    for row, each in ipairs(view.lines) do
        each.transform.anchoredPosition = Engine.Vector2(0, ((CHAT_LINES + 1) / 2 - row) * LINE_HEIGHT)
    end
end

function Widgets.OnLinkClick(name)
    local index = tonumber(name)
    if SQUAD[index] and not SQUAD[index].injured then view.picker:ScrollToIndex(index - 1) end
end

function Widgets:OnChatEnd(text)
    if text == "" then return end
    view.input.text = ""
    say(WBShieldedWordManager.GetInstance():CheckShieldedWord(text), true)
end

local function addChat()
    WBShieldedWordManager.GetInstance():LoadShieldedWord(FORBIDDEN_WORDS)
    view.chat = card("Chat", 0, 610, WIDTH, 300, Theme.text)
    view.lines = {}
    view.input = Kit.Input(view.canvas, {
        y = 390, width = WIDTH, height = 100, limit = 32, hint = "Say something, like: no cheat [:smile]",
        owner = Widgets, onEnd = Widgets.OnChatEnd,
    })
    say("What a goal [:ball][:star] 好球!")
    say("[:heart] That was <a href=4>Moreau</a>, have a look")
    say("I still prefer <a href=8>Novak</a> [:smile]", true)
end

local function onPicked(_, locked, lockedObject)
    local index = view.picker.SelectedIndex + 1
    local player = SQUAD[index]
    for spoke, skill in ipairs(player.skills) do view.chart:setvalue(spoke - 1, skill, player.rank) end
    for row, box in ipairs(view.rows) do box.color = row == index and Theme.grass or Theme.raised end
    view.mover:MoveToItem(index, 0.4, nil, Engine.Ease.OutCubic, true)
    report(locked and lockedObject.name .. " is injured" or player.name .. " is picked")
end

local function addSquad()
    local y, height, step = 126, 380, CARD_WIDTH + Theme.gap
    local wheelCard = card("Picker", -step, y, CARD_WIDTH, height)
    Kit.Box(wheelCard, {name = "Slot", width = CARD_WIDTH - 40, height = 64, radius = 20, color = Theme.raised})
    view.picker = place("Wheel", wheelCard):findComponent("DataPicker")
    view.picker.onPicked = onPicked

    local list, scrollView = Kit.Scroll(card("List", 0, y, CARD_WIDTH, height), {inset = 20, spacing = 12})
    view.mover = scrollView.sceneObject:addComponent("ScrollMove")
    view.rows = {}
    for index, player in ipairs(SQUAD) do
        local entry = Kit.Label(view.picker, {
            name = player.name, text = player.name, width = CARD_WIDTH, height = 64,
            color = player.injured and Theme.danger or Theme.text,
        })
        view.picker:AddChild(entry.sceneObject, not player.injured)
        view.rows[index] = Kit.Box(list, {height = 76, radius = 20, color = Theme.raised})
        Kit.Label(view.rows[index], {
            inset = {20, 0, 0, 0}, align = "left", text = index .. "  " .. player.name, size = Theme.captionSize,
        })
    end

    local chartCard = card("Skills", step, y, CARD_WIDTH, height)
    place("Chart", chartCard) -- at full size, behind the player's
    view.chart = place("Chart", chartCard):findComponent("PolygonImage")
end

local function addStage()
    place("Portraits", card("Masks", -CARD_WIDTH - Theme.gap, -340, CARD_WIDTH, 500))
    part("Camera"):findComponent("Camera").orthographicSize = view.canvas.transform.size.y / CANVAS_UNITS / 2
    view.shaker = part("Camera"):findComponent("ShakeCamera")
    view.shaker:SetCamera(part("Camera"))
    view.doors = part("Stage"):findComponentsBelow("Door")
    for _, door in ipairs(view.doors) do door:SetAnimName("left_open", "left_close", "right_open", "right_close") end
end

function Widgets:OnDoorClick()
    view.doorOpen = not view.doorOpen
    for _, door in ipairs(view.doors) do door:OpenDoor(view.doorOpen) end
end

function Widgets:OnShakeClick()
    view.shaker:Shake(10, 1)
end

function Widgets:OnSparksClick()
    LuaHelper.GetParticleManager():PlayParticleEffect("Sparks", part("Stage").transform.position + Vector3(0, -1, -5))
end

function Widgets:OnMusicChange(isOn)
    local sound = LuaHelper.GetSoundManager()
    if isOn then sound:PlayMusicList({"theme"}, {0, 0}, 0.6, -1) else sound:StopMusicSound() end
end

function Widgets:OnCheerClick()
    LuaHelper.GetSoundManager():PlayEffect("goal", 1, true, false, nil)
    report("The music ducks under the crowd")
end

local function addButton(row, text, onClick)
    Kit.Button(row, {text = text, owner = Widgets, onClick = onClick}).sceneObject:addComponent("ButtonSoundPlay")
end

local function addControls()
    local effects = Kit.Stack(view.canvas, {name = "Effects", row = true, y = -664, width = WIDTH, height = 100})
    addButton(effects, "Door", Widgets.OnDoorClick)
    addButton(effects, "Shake", Widgets.OnShakeClick)
    addButton(effects, "Sparks", Widgets.OnSparksClick)

    local sound = Kit.Stack(view.canvas, {name = "Sound", row = true, y = -788, width = WIDTH, height = 100})
    Kit.Toggle(sound, {text = "Music", owner = Widgets, onChange = Widgets.OnMusicChange})
    addButton(sound, "Cheer", Widgets.OnCheerClick)
end

local function build(template)
    view.parts = template:instantiate()
    view.canvas = Kit.Screen("Widgets", {transparent = true})
    Engine.Canvas.updateAll()
    Kit.Header(view.canvas, {text = "Widgets", owner = Widgets, onBack = Widgets.OnPressBack})
    view.status = Kit.Label(view.canvas, {
        name = "Status", y = -892, width = WIDTH, size = Theme.captionSize, color = Theme.mutedText,
    })
    addChat()
    addSquad()
    addStage()
    addControls()

    -- The login scene's backdrop would hide the stage.
    view.login = Engine.SceneObject.find("/Root/Canvas")
    if view.login then view.login:setActive(false) end
end

function Widgets.Open()
    local opened = {}
    view = opened
    LuaHelper.GetResManager():LoadPrefab("widgets", "WidgetParts", function(template)
        if view == opened then build(template) end
    end)
end

function Widgets.Close()
    if view.parts and view.parts:isAlive() then
        view.parts:destroy()
        LuaHelper.GetSoundManager():StopMusicSound()
        LuaHelper.GetParticleManager():Clear()
    end
    if view.login and view.login:isAlive() then view.login:setActive(true) end
    -- At once, so that no widget calls back into a closed screen.
    if view.canvas and view.canvas:isAlive() then view.canvas.sceneObject:setActive(false) end
    Kit.Destroy(view.canvas)
    view = nil
end

function Widgets.OnPressBack()
    Router.Show("menu")
end

return Widgets
