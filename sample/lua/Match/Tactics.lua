-- The two reference tables that a game reads once: the formations, and where a player roams from each region.
local Tactics = {}

local COLUMNS, ROWS = 10, 5
local GOAL_REGION = 3

-- The regions of the ten field players, from the back to the front.
local SHAPES = {
    {6, 7, 9, 10, 16, 17, 19, 20, 22, 24}, -- 4-4-2
    {6, 7, 9, 10, 12, 14, 18, 21, 25, 22}, -- 4-3-3
}

Tactics.SHAPE_COUNT = #SHAPES
Tactics.SQUAD_SIZE = 11

-- A formation gives its regions in the order of the team's members, so a shape comes in one version for each place
-- that the keeper can have among them.
function Tactics.FormationId(shape, keeperPlace)
    return (shape - 1) * Tactics.SQUAD_SIZE + keeperPlace
end

function Tactics.Formations()
    local formations = {}
    for shape, fieldRegions in ipairs(SHAPES) do
        for keeperPlace = 1, Tactics.SQUAD_SIZE do
            local id, regions = Tactics.FormationId(shape, keeperPlace), {unpack(fieldRegions)}
            table.insert(regions, keeperPlace, GOAL_REGION)
            formations[id] = {FormationId = id, StartFormationBlock = regions}
        end
    end
    return formations
end

-- Up the pitch and mostly straight on; from the last column, back.
function Tactics.FieldAreas()
    local areas = {}
    for region = 1, COLUMNS * ROWS do
        local row = (region - 1) % ROWS
        local ahead = region + (region > (COLUMNS - 1) * ROWS and -ROWS or ROWS)
        local directions = {{ahead, 3}}
        if row > 0 then table.insert(directions, {ahead - 1, 1}) end
        if row < ROWS - 1 then table.insert(directions, {ahead + 1, 1}) end
        areas[region] = {FiledArea = region, AttackDirection = directions}
    end
    return areas
end

return Tactics
