// The grass, its markings and the stands, on a plane of 200 by 160 around a pitch of 100 by 60.
#pragma name Sample/Stadium

const float kBlur = 0.06;

float inside(float edge) { return 1.0 - smoothstep(-kBlur, kBlur, edge); }
float line(float edge) { return inside(abs(edge) - 0.16); }
float noise(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 437.585); }

float box(vec2 p, vec2 halfSize) {
    vec2 beyond = abs(p) - halfSize;
    return max(beyond.x, beyond.y);
}

// `p` is folded into one quarter of the pitch.
float markings(vec2 p) {
    float pitch = box(p, vec2(50.0, 30.0));
    float penaltyArea = box(p - vec2(50.0, 0.0), vec2(17.0, 19.0));
    float toSpot = length(p - vec2(39.0, 0.0));

    float paint = line(pitch) + line(p.x) + line(length(p) - 9.0) + inside(length(p) - 0.45);
    paint += line(penaltyArea) + line(box(p - vec2(50.0, 0.0), vec2(6.0, 11.5)));
    paint += inside(toSpot - 0.4) + line(toSpot - 9.0) * step(0.0, penaltyArea);
    paint += line(length(p - vec2(50.0, 30.0)) - 1.6);
    return min(paint, 1.0) * inside(pitch - 0.16);
}

vec3 crowd(vec2 p) {
    const float kSeat = 1.3;
    vec2 seat = floor(p / kSeat);
    float pick = noise(seat);
    vec3 shirt = pick < 0.4 ? vec3(0.20, 0.45, 0.80) : pick < 0.7 ? vec3(0.80, 0.30, 0.26) : vec3(0.75, 0.78, 0.76);
    float taken = step(0.15, noise(seat + 7.0)) * step(0.5, mod(seat.y + 6.0, 13.0)) * step(0.5, mod(seat.x, 11.0));
    float fan = inside(length(p - (seat + 0.5) * kSeat) - 0.45) * taken;
    return mix(vec3(0.05, 0.13, 0.17), shirt, fan * (0.3 + 0.3 * noise(seat + 3.0)));
}

void main() {
    vec2 p = (vUv0 - 0.5) * vec2(200.0, 160.0);
    float stripe = inside(abs(mod(p.x, 12.5) - 6.25) - 3.125);
    vec3 color = mix(vec3(0.11, 0.55, 0.31), vec3(0.13, 0.60, 0.35), stripe);
    color = mix(color, vec3(0.91, 0.96, 0.93), 0.9 * markings(abs(p)));

    float beyondBoards = box(p, vec2(59.0, 38.0));
    color = mix(vec3(0.08, 0.19, 0.24), color, inside(beyondBoards));
    color = mix(crowd(p), color, inside(beyondBoards - 2.1));
    gl_FragColor = vec4(color, 1.0);
}
