// White, with two rows of dark patches to show the spin.
#pragma name Sample/Ball

void main() {
    vec2 cell = fract(vec2(vUv0.x * 4.0 + 0.5 * step(0.5, vUv0.y), vUv0.y * 3.0 - 0.5)) - 0.5;
    float leather = smoothstep(0.22, 0.3, length(cell));
    gl_FragColor = vec4(mix(vec3(0.1, 0.12, 0.16), vec3(1.0), leather), 1.0);
}
