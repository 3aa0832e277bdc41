-- The colours and measures that all screens share. Measures are units of a canvas of at least 1080 by 1920.
local color = Engine.Color.parse

return {
    backdrop = color("#0b1f2a"),
    surface = color("#14303e"),
    raised = color("#1c3a49"),
    shade = color("#020a10b8"), -- behind text that stands over the pitch
    grass = color("#1fa463"),
    accent = color("#35d07f"),
    gold = color("#f5c044"),
    sky = color("#4db5f0"),
    danger = color("#ef6a5a"),

    text = color("#e9f5ee"),
    mutedText = color("#8fa9b3"),
    textOnAccent = color("#06231a"),

    titleSize = 120,
    headingSize = 56,
    bodySize = 40,
    captionSize = 32,

    margin = 60,
    gap = 30,
    radius = 36,
    controlHeight = 116,
}
