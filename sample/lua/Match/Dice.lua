-- A seeded generator of the scripts' own, which gives the same numbers on every device and leaves the pitch's alone.
local Dice = {}
Dice.__index = Dice

local MODULUS, MULTIPLIER = 2147483647, 48271
local WARM_UP = 3 -- rolls, after which neighbouring seeds have nothing in common

function Dice.New(seed)
    local dice = setmetatable({state = seed % (MODULUS - 1) + 1}, Dice)
    for _ = 1, WARM_UP do dice:Roll(0, 1) end
    return dice
end

-- Both ends are included.
function Dice:Roll(low, high)
    self.state = self.state * MULTIPLIER % MODULUS
    return low + math.floor(self.state / MODULUS * (high - low + 1))
end

function Dice:Chance(percent)
    return self:Roll(1, 100) <= percent
end

function Dice:Pick(list)
    return list[self:Roll(1, #list)]
end

-- A copy in random order.
function Dice:Shuffled(list)
    local shuffled = {}
    for count, item in ipairs(list) do table.insert(shuffled, self:Roll(1, count), item) end
    return shuffled
end

return Dice
