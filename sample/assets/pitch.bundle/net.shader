#pragma name Sample/Net
#pragma blend alpha

void main() {
    vec2 toCord = abs(fract(vUv0 * vec2(22.0, 6.0)) - 0.5);
    gl_FragColor = vec4(1.0, 1.0, 1.0, mix(0.65, 0.12, smoothstep(0.03, 0.16, min(toCord.x, toCord.y))));
}
