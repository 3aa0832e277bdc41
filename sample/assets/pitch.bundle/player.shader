// A player from above: a disc in the shirt's colour, with a point where he is heading.
#pragma name Sample/Player
#pragma blend alpha

float inside(float edge) { return 1.0 - smoothstep(-0.02, 0.02, edge); }

void main() {
    vec2 p = vUv0 * 2.0 - 1.0;
    float disc = length(p) - 0.66;
    float point = max((abs(p.x) + p.y - 0.97) * 0.7, 0.5 - p.y);
    float figure = inside(min(disc, point));
    float shadow = 0.35 * (1.0 - smoothstep(-0.1, 0.25, disc));

    vec3 color = mix(vec3(1.0), _Color.rgb, inside(disc + 0.08));
    float alpha = mix(shadow, 1.0, figure);
    gl_FragColor = vec4(color * figure / max(alpha, 0.001), alpha);
}
