// The display picture's own colours, revealed where the paint covers it.
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_paintCoord;
void main()
{
    float coverage = texture2D(u_texture1, v_paintCoord).a;
    gl_FragColor = texture2D(u_texture, v_texCoord) * (coverage * v_color.a);
}
