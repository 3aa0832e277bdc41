// A round patch with a soft edge, for shadows and glows.
#pragma name Sample/Spot
#pragma blend alpha

void main() {
    gl_FragColor = vec4(_Color.rgb, _Color.a * (1.0 - smoothstep(0.3, 0.5, length(vUv0 - 0.5))));
}
