-- The group trees of the scene "match", in the order of its list. A match script names one by its position from 0.
--
-- Each takes three attackers and two defenders. One that `finishes` ends in a goal exactly when its group succeeds;
-- the others never do. `weight` is how often the stand-in server picks it.
return {
    [0] = {name = "one_two", finishes = true, weight = 4},
    {name = "passing", finishes = false, weight = 3},
    {name = "cross", finishes = true, weight = 4},
    {name = "long_ball", finishes = false, weight = 2},
    {name = "solo", finishes = true, weight = 4},
    {name = "take_on", finishes = false, weight = 2},
    {name = "penalty", finishes = true, weight = 1},
    {name = "switch", finishes = false, weight = 2},
    {name = "foul", finishes = true, weight = 2},
}
