<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BackgroundPage</name>
    <message>
        <source>角度</source>
        <translation>Radii</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>线性linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>放射渐变radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>扫描线性渐变</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>首色</source>
        <translation>First</translation>
    </message>
    <message>
        <source>中色</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>尾色</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>生成XML</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>边框宽度与虚线</source>
        <translation>Border width and dashes</translation>
    </message>
    <message>
        <source>阴影要四个角圆得一样：选“四角”，或四个角一样大的自定义圆角</source>
        <translation>A shadow needs all four corners rounded alike: choose “All”, or custom corners of one size</translation>
    </message>
</context>
<context>
    <name>BorderStyleDialog</name>
    <message>
        <source>边框样式</source>
        <translation>Border style</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>虚线长度</source>
        <translation>Dash length</translation>
    </message>
    <message>
        <source>虚线间隔</source>
        <translation>Dash gap</translation>
    </message>
    <message>
        <source>虚线长度为 0 时画实线。</source>
        <translation>A dash length of 0 draws a solid line.</translation>
    </message>
</context>
<context>
    <name>ClickPage</name>
    <message>
        <source>通常背景色</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>按下背景色</source>
        <translation>Pressed</translation>
    </message>
    <message>
        <source>通常边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>按下边框</source>
        <translation>Pressed</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>生成XML</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>边框样式…</source>
        <translation>Border…</translation>
    </message>
    <message>
        <source>两种状态的边框宽度与虚线</source>
        <translation>Border width and dashes of both states</translation>
    </message>
</context>
<context>
    <name>ColourBindings</name>
    <message>
        <source>颜色名 %1 已经用在另一个颜色上（%2）。把 %3 改名为 %1，两个颜色就合成一个：%3 的颜色（%4）会变成 %2。要合并吗？</source>
        <translation>The color name %1 is already used by another color (%2). Renaming %3 to %1 makes the two one color: %3 (%4) becomes %2. Merge them?</translation>
    </message>
    <message>
        <source>app 里已经有颜色 %1，值是 %2，这里的颜色是 %3。
是：这里改用 app 的颜色。
否：保留这里的颜色，导出时把 app 的 %1 改成 %3。</source>
        <translation>The app already has the color %1, with the value %2; the color here is %3.
Yes: use the app's color here.
No: keep the color here, and change the app's %1 to %3 on export.</translation>
    </message>
    <message>
        <source>%1（夜间 %2）</source>
        <translation>%1 (night %2)</translation>
    </message>
    <message>
        <source>绑定颜色名…</source>
        <translation>Bind to color name…</translation>
    </message>
    <message>
        <source>取消绑定颜色名</source>
        <translation>Unbind color name</translation>
    </message>
    <message>
        <source>“%1”不能用作颜色名：颜色名以小写英文字母开头，只含小写英文字母、数字和下划线，且不能是 Java 关键字。</source>
        <translation>“%1” cannot be a color name: a color name starts with a lower-case letter, holds only lower-case letters, digits and underscores, and is not a Java keyword.</translation>
    </message>
    <message>
        <source>颜色资源名（导出时写成 @color/名称）：</source>
        <translation>Color resource name (exported as @color/name):</translation>
    </message>
    <message>
        <source>绑定颜色名</source>
        <translation>Bind to color name</translation>
    </message>
    <message>
        <source>颜色名</source>
        <translation>Color names</translation>
    </message>
</context>
<context>
    <name>ColourFiles</name>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>含有 DOCTYPE 声明</source>
        <translation>it contains a DOCTYPE declaration</translation>
    </message>
    <message>
        <source>根元素是 &lt;%1&gt;，不是 &lt;resources&gt;</source>
        <translation>its root element is &lt;%1&gt;, not &lt;resources&gt;</translation>
    </message>
    <message>
        <source>不是有效的 XML（第 %1 行：%2）</source>
        <translation>not valid XML (line %1: %2)</translation>
    </message>
    <message>
        <source>没有 &lt;resources&gt; 元素</source>
        <translation>it has no &lt;resources&gt; element</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>大于 %1 MiB，不读</source>
        <translation>larger than %1 MiB, not read</translation>
    </message>
    <message>
        <source>第 %1 行的元素有超过 %2 个属性</source>
        <translation>the element on line %1 has more than %2 attributes</translation>
    </message>
    <message>
        <source>“%1”已定义为 %2，不是颜色</source>
        <translation>&quot;%1&quot; is defined there as %2, not as a color</translation>
    </message>
    <message>
        <source>颜色“%1”定义了不止一次</source>
        <translation>the color &quot;%1&quot; is defined there more than once</translation>
    </message>
    <message>
        <source>不能更新 %1：%2</source>
        <translation>Cannot update %1: %2</translation>
    </message>
    <message>
        <source>不能读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>文件太大（超过 8 MiB）</source>
        <translation>the file is too large (over 8 MiB)</translation>
    </message>
    <message>
        <source>颜色“%1”在 %2 和 %3 里都有定义</source>
        <translation>The color &quot;%1&quot; is defined in both %2 and %3</translation>
    </message>
    <message>
        <source>%2 里的颜色 %1 从 %3 改成了 %4</source>
        <translation>Changed the color %1 in %2 from %3 to %4</translation>
    </message>
    <message>
        <source>删除了 %2 里颜色 %1 的夜间值 %3：夜间也用 %4</source>
        <translation>Removed the night value %3 of the color %1 from %2: it is %4 at night too</translation>
    </message>
</context>
<context>
    <name>ColourSlot</name>
    <message>
        <source>渐变颜色一</source>
        <translation>First color</translation>
    </message>
    <message>
        <source>渐变颜色二</source>
        <translation>Mid color</translation>
    </message>
    <message>
        <source>渐变颜色三</source>
        <translation>Last color</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>阴影颜色</source>
        <translation>Shadow color</translation>
    </message>
    <message>
        <source>通常-渐变颜色一</source>
        <translation>Normal: first</translation>
    </message>
    <message>
        <source>通常-渐变颜色二</source>
        <translation>Normal: mid</translation>
    </message>
    <message>
        <source>通常-渐变颜色三</source>
        <translation>Normal: last</translation>
    </message>
    <message>
        <source>点击-渐变颜色一</source>
        <translation>Pressed: first</translation>
    </message>
    <message>
        <source>点击-渐变颜色二</source>
        <translation>Pressed: mid</translation>
    </message>
    <message>
        <source>点击-渐变颜色三</source>
        <translation>Pressed: last</translation>
    </message>
    <message>
        <source>通常-边框颜色</source>
        <translation>Normal: border</translation>
    </message>
    <message>
        <source>点击-边框颜色</source>
        <translation>Pressed: border</translation>
    </message>
    <message>
        <source>水波颜色</source>
        <translation>Ripple color</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background color</translation>
    </message>
</context>
<context>
    <name>ColourTools</name>
    <message>
        <source>此桌面不允许读取屏幕颜色，也没有可用的取色服务</source>
        <translation>This desktop does not let programs read screen colors and offers no color picker</translation>
    </message>
    <message>
        <source>样本：单击把这个颜色用到所选目标</source>
        <translation>Sample: click to apply this color to the chosen target</translation>
    </message>
    <message>
        <source>屏幕取色：单击此处，移到要取的颜色上再单击；
或按住拖到那里再松开。Esc 取消。
取到的颜色成为样本，单击样本即用到所选目标</source>
        <translation>Pick from the screen: click here, move to the color and click again;
or hold the button down, drag there and release. Esc cancels.
The color becomes the sample: click the sample to apply it to the chosen target</translation>
    </message>
    <message>
        <source>屏幕取色：单击此处，用桌面的取色工具取色。
取到的颜色成为样本，单击样本即用到所选目标</source>
        <translation>Pick from the screen: click here and pick with the desktop&apos;s color picker.
The color becomes the sample: click the sample to apply it to the chosen target</translation>
    </message>
</context>
<context>
    <name>ColoursView</name>
    <message>
        <source>颜色名</source>
        <translation>Color names</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日间</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>夜间</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>用于</source>
        <translation>Used by</translation>
    </message>
    <message>
        <source>在颜色按钮上点右键，选“绑定颜色名…”，导出时该颜色写成 @color/名称。</source>
        <translation>Right-click a color button and choose “Bind to color name…”: the export then writes that color as @color/name.</translation>
    </message>
    <message>
        <source>夜间颜色</source>
        <translation>Night color</translation>
    </message>
    <message>
        <source>夜间颜色：与日间相同</source>
        <translation>Night color: same as day</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>双击改名；导出时写成 @color/%1</source>
        <translation>Double-click to rename; exported as @color/%1</translation>
    </message>
    <message>
        <source>日间颜色</source>
        <translation>Day color</translation>
    </message>
    <message>
        <source>夜间与日间相同</source>
        <translation>Night same as day</translation>
    </message>
    <message>
        <source>取消绑定</source>
        <translation>Unbind</translation>
    </message>
</context>
<context>
    <name>CornerRadiiDialog</name>
    <message>
        <source>自定义圆角</source>
        <translation>Custom corners</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
</context>
<context>
    <name>DesignEdit</name>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>%1dp 实线</source>
        <translation>%1dp solid</translation>
    </message>
    <message>
        <source>%1dp 虚线 %2/%3</source>
        <translation>%1dp dashed %2/%3</translation>
    </message>
    <message>
        <source>线性</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>放射</source>
        <translation>radial</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>sweep</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>各角半径</source>
        <translation>Corner radii</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>渐变类型</source>
        <translation>Gradient type</translation>
    </message>
    <message>
        <source>渐变半径</source>
        <translation>Gradient radius</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>边框样式</source>
        <translation>Border style</translation>
    </message>
    <message>
        <source>阴影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>中色</source>
        <translation>Middle color</translation>
    </message>
    <message>
        <source>渐变颜色一</source>
        <translation>First color</translation>
    </message>
    <message>
        <source>渐变颜色二</source>
        <translation>Middle color</translation>
    </message>
    <message>
        <source>渐变颜色三</source>
        <translation>Last color</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>阴影颜色</source>
        <translation>Shadow color</translation>
    </message>
    <message>
        <source>通常-渐变颜色一</source>
        <translation>Normal first color</translation>
    </message>
    <message>
        <source>通常-渐变颜色二</source>
        <translation>Normal middle color</translation>
    </message>
    <message>
        <source>通常-渐变颜色三</source>
        <translation>Normal last color</translation>
    </message>
    <message>
        <source>通常边框颜色</source>
        <translation>Normal border color</translation>
    </message>
    <message>
        <source>点击-渐变颜色一</source>
        <translation>Pressed first color</translation>
    </message>
    <message>
        <source>点击-渐变颜色二</source>
        <translation>Pressed middle color</translation>
    </message>
    <message>
        <source>点击-渐变颜色三</source>
        <translation>Pressed last color</translation>
    </message>
    <message>
        <source>按下边框颜色</source>
        <translation>Pressed border color</translation>
    </message>
    <message>
        <source>水波背景色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>点击动态水波色</source>
        <translation>Ripple color</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 颜色名 %2 → %3</source>
        <translation>%1 color name %2 → %3</translation>
    </message>
    <message>
        <source>同日间</source>
        <translation>as day</translation>
    </message>
    <message>
        <source>%1 夜间 %2 → %3</source>
        <translation>%1 night %2 → %3</translation>
    </message>
</context>
<context>
    <name>DesignLists</name>
    <message>
        <source>四角</source>
        <translation>All</translation>
    </message>
    <message>
        <source>左上右上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>左上左下</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右上右下</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>左下右下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>↖ only</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>↙ only</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>↗ only</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>↘ only</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>→ Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>← Left</translation>
    </message>
    <message>
        <source>从上到下</source>
        <translation>↓ Down</translation>
    </message>
    <message>
        <source>从下到上</source>
        <translation>↑ Up</translation>
    </message>
    <message>
        <source>xml背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>xml点击渐变</source>
        <translation>Click gradient</translation>
    </message>
    <message>
        <source>xml水波特效</source>
        <translation>Ripple effect</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>左上到右下</source>
        <translation>↘ SE</translation>
    </message>
    <message>
        <source>左下到右上</source>
        <translation>↗ NE</translation>
    </message>
    <message>
        <source>右上到左下</source>
        <translation>↙ SW</translation>
    </message>
    <message>
        <source>右下到左上</source>
        <translation>↖ NW</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>深色窗口即手机的夜间模式：绑定了颜色名的颜色显示夜间值</source>
        <translation>The dark window is the phone&apos;s night mode: colours bound to a name show their night values</translation>
    </message>
    <message>
        <source>按住画面：点击效果显示按下的样子，水波纹效果播放水波纹。水波纹按 Android 9（API 28）起的画法，颜色的不透明度最多 50%。</source>
        <translation>Hold the picture down: a click design shows its pressed state, a ripple design plays its ripple. The ripple is drawn as Android 9 (API 28) and later draw it: its colour at 50% opacity at most.</translation>
    </message>
    <message>
        <source>对比度 %1:1（最差处 %2, %3）</source>
        <translation>Contrast %1:1 (worst at %2, %3)</translation>
    </message>
    <message>
        <source>设备预览</source>
        <translation>Device preview</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>浅色窗口</source>
        <translation>Light window</translation>
    </message>
    <message>
        <source>深色窗口</source>
        <translation>Dark window</translation>
    </message>
    <message>
        <source>按钮上的文字（可不填）</source>
        <translation>Text on the view (optional)</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>button</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>card</translation>
    </message>
    <message>
        <source>标题栏</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>icon</translation>
    </message>
</context>
<context>
    <name>DrawableImport</name>
    <message>
        <source>文件含有 DOCTYPE 或实体声明</source>
        <translation>The file contains a DOCTYPE or entity declaration</translation>
    </message>
    <message>
        <source>元素嵌套超过 %1 层</source>
        <translation>Elements are nested more than %1 deep</translation>
    </message>
    <message>
        <source>不是有效的 XML（第 %1 行：%2）</source>
        <translation>Not valid XML (line %1: %2)</translation>
    </message>
    <message>
        <source>文件里没有 XML 元素</source>
        <translation>The file holds no XML element</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1 的颜色 &quot;%2&quot; 读不出，改用默认颜色</source>
        <translation>The color &quot;%2&quot; of %1 cannot be read; the default color is used</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 按 dp 计</source>
        <translation>%1=&quot;%2&quot; taken as dp</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 读不出，按 0（从左到右）</source>
        <translation>%1=&quot;%2&quot; cannot be read; taken as 0 (left to right)</translation>
    </message>
    <message>
        <source>渐变角度 %1 改为 %2</source>
        <translation>Gradient angle %1 changed to %2</translation>
    </message>
    <message>
        <source>形状 &quot;%1&quot; 不是矩形</source>
        <translation>The shape &quot;%1&quot; is not a rectangle</translation>
    </message>
    <message>
        <source>%1 渐变改为线性渐变</source>
        <translation>%1 gradient changed to a linear one</translation>
    </message>
    <message>
        <source>边框宽度 %1 改为 1dp</source>
        <translation>Border width %1 changed to 1dp</translation>
    </message>
    <message>
        <source>虚线边框改为实线（去掉 %1）</source>
        <translation>Dashed border made solid (%1 removed)</translation>
    </message>
    <message>
        <source>圆角半径 %1dp 改为 %2dp</source>
        <translation>Corner radius %1dp changed to %2dp</translation>
    </message>
    <message>
        <source>四个角的半径不同，都改为 %1dp</source>
        <translation>The corners have different radii; all changed to %1dp</translation>
    </message>
    <message>
        <source>只有部分角是圆角，改为四个角都圆</source>
        <translation>Only some corners are rounded; now all four are</translation>
    </message>
    <message>
        <source>渐变盖住了纯色 %1，纯色不保留</source>
        <translation>The gradient covers the solid color %1; the solid color is dropped</translation>
    </message>
    <message>
        <source>纯色 %1 改为首尾同色的渐变</source>
        <translation>Solid color %1 changed to a gradient of that one color</translation>
    </message>
    <message>
        <source>形状没有渐变也没有纯色，颜色用默认值</source>
        <translation>The shape has neither a gradient nor a solid color; default colors are used</translation>
    </message>
    <message>
        <source>忽略了 &lt;%1&gt;</source>
        <translation>Ignored &lt;%1&gt;</translation>
    </message>
    <message>
        <source>忽略了 %1=&quot;%2&quot;</source>
        <translation>Ignored %1=&quot;%2&quot;</translation>
    </message>
    <message>
        <source>这一项引用了另一个 drawable（%1），不是形状</source>
        <translation>This item refers to another drawable (%1), not a shape</translation>
    </message>
    <message>
        <source>这一项是 &lt;%1&gt;，不是形状</source>
        <translation>This item is &lt;%1&gt;, not a shape</translation>
    </message>
    <message>
        <source>这一项没有形状</source>
        <translation>This item has no shape</translation>
    </message>
    <message>
        <source>阴影只在四个角都圆时才有，去掉了阴影</source>
        <translation>A shadow needs all four corners rounded; the shadow was removed</translation>
    </message>
    <message>
        <source>图层列表里没有形状</source>
        <translation>The layer list holds no shape</translation>
    </message>
    <message>
        <source>最外层阴影色 %1 改为固定的 #55000000</source>
        <translation>Outer shadow color %1 changed to the fixed #55000000</translation>
    </message>
    <message>
        <source>忽略了这一层</source>
        <translation>Ignored this layer</translation>
    </message>
    <message>
        <source>渐变加上了中间色（起止色的平均）</source>
        <translation>Gradient given a middle color (the average of start and end)</translation>
    </message>
    <message>
        <source>选择器里没有常态或按下的一项</source>
        <translation>The selector has no normal or pressed item</translation>
    </message>
    <message>
        <source>常态的渐变方向改为和按下时一样</source>
        <translation>Normal gradient direction changed to match the pressed one</translation>
    </message>
    <message>
        <source>常态的圆角改为和按下时一样</source>
        <translation>Normal corners changed to match the pressed ones</translation>
    </message>
    <message>
        <source>只有一个状态有边框，两个状态都加上边框</source>
        <translation>Only one state had a border; now both have one</translation>
    </message>
    <message>
        <source>没有常态的一项，常态用按下时的颜色</source>
        <translation>No normal item; the normal state uses the pressed colors</translation>
    </message>
    <message>
        <source>水波下的渐变改为纯色</source>
        <translation>Gradient under the ripple changed to a solid color</translation>
    </message>
    <message>
        <source>水波下的渐变改为它的起始色</source>
        <translation>Gradient under the ripple changed to its start color</translation>
    </message>
    <message>
        <source>水波下的形状去掉了边框</source>
        <translation>Border removed from the shape under the ripple</translation>
    </message>
    <message>
        <source>文件超过 1 MiB，不是 drawable</source>
        <translation>The file is larger than 1 MiB, not a drawable</translation>
    </message>
    <message>
        <source>文件里的属性超过 %1 个，不是 drawable</source>
        <translation>The file has more than %1 attributes, not a drawable</translation>
    </message>
    <message>
        <source>文件不是 UTF-8 文本</source>
        <translation>The file is not UTF-8 text</translation>
    </message>
    <message>
        <source>水波纹没有 android:color，用默认水波色</source>
        <translation>The ripple has no android:color; the default ripple color is used</translation>
    </message>
    <message>
        <source>忽略了蒙版（%1）</source>
        <translation>Ignored the mask (%1)</translation>
    </message>
    <message>
        <source>忽略了引用 %1</source>
        <translation>Ignored the reference %1</translation>
    </message>
    <message>
        <source>水波纹的内容不是形状</source>
        <translation>The ripple holds something other than a shape</translation>
    </message>
    <message>
        <source>忽略了第二个内嵌形状</source>
        <translation>Ignored the second inner shape</translation>
    </message>
    <message>
        <source>配套形状 %1.xml：%2</source>
        <translation>Companion shape %1.xml: %2</translation>
    </message>
    <message>
        <source>配套形状 %1.xml 的根元素是 &lt;%2&gt;，不是 &lt;shape&gt;</source>
        <translation>The companion shape %1.xml has the root element &lt;%2&gt;, not &lt;shape&gt;</translation>
    </message>
    <message>
        <source>水波纹下没有形状，背景色和圆角用默认值</source>
        <translation>No shape under the ripple; the default background color and corners are used</translation>
    </message>
    <message>
        <source>水波下的形状没有颜色，背景色用默认值</source>
        <translation>The shape under the ripple has no color; the default background color is used</translation>
    </message>
    <message>
        <source>根元素 &lt;%1&gt; 不是形状、图层列表、选择器或水波纹，不能打开为设计</source>
        <translation>The root element &lt;%1&gt; is not a shape, layer list, selector or ripple, so it cannot open as a design</translation>
    </message>
    <message>
        <source>配套形状第 %1 行：%2</source>
        <translation>Companion shape, line %1: %2</translation>
    </message>
    <message>
        <source>读不了文件 %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>放射渐变没有 android:gradientRadius，半径用 %1dp</source>
        <translation>The radial gradient has no android:gradientRadius; the radius is now %1dp</translation>
    </message>
    <message>
        <source>阴影只在四个角半径相同时才有，去掉了阴影</source>
        <translation>A shadow needs four equal corner radii; the shadow was removed</translation>
    </message>
    <message>
        <source>常态的边框样式改为和按下时一样</source>
        <translation>Normal border style changed to match the pressed one</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; 改为 %3dp</source>
        <translation>%1=&quot;%2&quot; changed to %3dp</translation>
    </message>
    <message>
        <source>工程的 colors 文件里没有 &quot;%1&quot;</source>
        <translation>&quot;%1&quot; is not in the project&apos;s colors files</translation>
    </message>
    <message>
        <source>引用绕成了圈：%1</source>
        <translation>the references go round in a loop: %1</translation>
    </message>
    <message>
        <source>引用绕成了圈：%1 → … → %2，共 %3 个引用</source>
        <translation>the references go round in a loop: %1 → … → %2, %3 references in all</translation>
    </message>
    <message>
        <source>读到的 colors 文件里没有 &quot;%1&quot;；没有读的文件：%2</source>
        <translation>&quot;%1&quot; is not in the colors files that were read; not read: %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>……共 %1 个</source>
        <translation>… %1 in all</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 的值 &quot;%2&quot; 不是颜色</source>
        <translation>the value &quot;%2&quot; of &quot;%1&quot; is not a color</translation>
    </message>
    <message>
        <source>%1 的颜色 &quot;%2&quot; 是主题属性或系统颜色，不支持，改用默认颜色</source>
        <translation>The color &quot;%2&quot; of %1 is a theme attribute or a framework color, which is not supported; the default color is used</translation>
    </message>
    <message>
        <source>%1 的颜色 &quot;%2&quot; 读不出（%3），改用默认颜色</source>
        <translation>The color &quot;%2&quot; of %1 cannot be read (%3); the default color is used</translation>
    </message>
    <message>
        <source>%1 的颜色 &quot;%2&quot; 的夜间值读不出（%3），夜间用白天的颜色</source>
        <translation>The night value of the color &quot;%2&quot; of %1 cannot be read (%3); the day value is used at night</translation>
    </message>
    <message>
        <source>%1 的尺寸 &quot;%2&quot; 读不出，按 %3dp</source>
        <translation>The size &quot;%2&quot; of %1 cannot be read; taken as %3dp</translation>
    </message>
</context>
<context>
    <name>ExportNotes</name>
    <message>
        <source>文件名 &quot;%1&quot; 不是 Android 资源名（只能用小写字母开头，后面是小写字母、数字和下划线），放进 Android 工程会编译失败或换了名字；建议改名为 &quot;%2.xml&quot;。</source>
        <translation>The file name &quot;%1&quot; is not an Android resource name (a lowercase letter, then lowercase letters, digits and underscores): an Android project will fail to build with it or rename it. Rename it to &quot;%2.xml&quot;.</translation>
    </message>
    <message>
        <source>水波纹需要 Android 5.0（API 21）：要支持更早版本的应用，请把它放在 drawable-v21/ 里。</source>
        <translation>A ripple needs Android 5.0 (API 21): for an app that supports older versions, put it in drawable-v21/.</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>导出xml失败！</source>
        <translation>Could not write the XML file.</translation>
    </message>
    <message>
        <source>xml文件（*.xml）|*.xml</source>
        <translation>XML files (*.xml)|*.xml</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>欢迎你使用Tinterra~<byte value="xd"/>
有任何问题或疑问请加：<byte value="xd"/>
</source>
        <translation>Welcome to Tinterra!<byte value="xd"/>
Questions or problems? Find us here:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>项目主页：%1<byte value="xd"/>
</source>
        <translation>Home page: %1<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>问题反馈：%1<byte value="xd"/>
</source>
        <translation>Report a problem: %1<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>联系作者：%1<byte value="xd"/>
</source>
        <translation>Write to the authors: %1<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>谢谢配合！</source>
        <translation>Thank you!</translation>
    </message>
    <message>
        <source>温馨提示:</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>没能打开浏览器。新版本在这个网址，请复制到浏览器里打开：
%1</source>
        <translation>No web browser could be started. New versions are published at this address; copy it into a browser:
%1</translation>
    </message>
</context>
<context>
    <name>LiveFeedback</name>
    <message>
        <source>xml背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>xml点击渐变</source>
        <translation>Click gradient</translation>
    </message>
    <message>
        <source>xml水波特效</source>
        <translation>Ripple effect</translation>
    </message>
    <message>
        <source>已写入 </source>
        <translation>Wrote </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无类型</source>
        <translation>no kind</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>工程：%1 · %2</source>
        <translation>Project: %1 · %2</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>另存工程…</source>
        <translation>Save Project As…</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>预览-长方形演示</source>
        <translation>Tall rectangle</translation>
    </message>
    <message>
        <source>预览-矩形演示</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>预览-编辑框演示</source>
        <translation>Text box</translation>
    </message>
    <message>
        <source>预览-按钮演示</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>选中-渐变颜色一</source>
        <translation>→ First color</translation>
    </message>
    <message>
        <source>选中-渐变颜色二</source>
        <translation>→ Mid color</translation>
    </message>
    <message>
        <source>选中-渐变颜色三</source>
        <translation>→ Last color</translation>
    </message>
    <message>
        <source>夜间预览：绑定了颜色名的颜色显示夜间值</source>
        <translation>Night preview: colors bound to a name show their night value</translation>
    </message>
    <message>
        <source>颜色名：@color/ 资源与夜间颜色</source>
        <translation>Color names: @color/ resources and night colors</translation>
    </message>
    <message>
        <source>没有选中目标：请在目标列表中选一个颜色</source>
        <translation>No target chosen: choose a color in the target list</translation>
    </message>
    <message>
        <source>“%1”不接收颜色：请在目标列表中选一个颜色</source>
        <translation>“%1” takes no color: choose a color in the target list</translation>
    </message>
    <message>
        <source>选中-边框颜色</source>
        <translation>→ Border color</translation>
    </message>
    <message>
        <source>选中-阴影颜色</source>
        <translation>→ Shadow color</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>新建工程文件</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>工程_文件名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>工程类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>工程_xml静态背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>工程_xml点击渐变</source>
        <translation>Click gradient</translation>
    </message>
    <message>
        <source>工程_xml水波特效</source>
        <translation>Ripple effect</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>OpenDrawable</name>
    <message>
        <source>不能打开这个文件：%1</source>
        <translation>Cannot open this file: %1</translation>
    </message>
    <message>
        <source>不能打开这个文件</source>
        <translation>Cannot open this file</translation>
    </message>
    <message>
        <source>为了放进设计器，改动了这些地方：
</source>
        <translation>To fit the designer, these were changed:
</translation>
    </message>
</context>
<context>
    <name>OpenProject</name>
    <message>
        <source>xml配置文件（*.ini）|*.ini|Android drawable（*.xml）|*.xml</source>
        <translation>Projects (*.ini)|*.ini|Android drawables (*.xml)|*.xml</translation>
    </message>
</context>
<context>
    <name>ProjectActions</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>保存对这些设计的修改？</source>
        <translation>Save the changes to these designs?</translation>
    </message>
    <message>
        <source>“%1”不能用作水波纹的文件名。</source>
        <translation>“%1” cannot name the files of a ripple.</translation>
    </message>
    <message>
        <source>不能写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>保存对 %1 的修改？</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>另存工程</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>“%1”不能用作工程名。</source>
        <translation>“%1” cannot be used as a project name.</translation>
    </message>
    <message>
        <source>工程“%1”已存在。要替换它吗？</source>
        <translation>The project “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>设计里有工程文件存不下的值。</source>
        <translation>The design holds a value that a project file cannot store.</translation>
    </message>
    <message>
        <source>新建工程失败！</source>
        <translation>Could not create the project.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>不能打开工程 %1：%2</source>
        <translation>Cannot open the project %1: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB</source>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>没能写完，磁盘可能已满</source>
        <translation>not everything was written; the disk may be full</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>同一次写入里出现了两次</source>
        <translation>named twice in one write</translation>
    </message>
    <message>
        <source>选择 res 文件夹：颜色名写入 values/colors.xml</source>
        <translation>Choose the res folder: color names go to values/colors.xml</translation>
    </message>
    <message>
        <source>链接绕成了圈</source>
        <translation>its links go round in a loop</translation>
    </message>
    <message>
        <source>工程文件会大于 1 MiB，打开时读不进来</source>
        <translation>the project would be larger than the 1 MiB a project file can be, and could not be opened again</translation>
    </message>
    <message>
        <source>它是指向工程文件夹以外的链接</source>
        <translation>it is a link that leads outside the projects folder</translation>
    </message>
    <message>
        <source>这是打开的工程文件</source>
        <translation>it is the open project</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>另一个导出正在写这个文件</source>
        <translation>another export of this file is running</translation>
    </message>
    <message>
        <source>它的锁文件不是普通文件</source>
        <translation>its lock file is not a regular file</translation>
    </message>
    <message>
        <source>拒绝写入：%1</source>
        <translation>refused: %1</translation>
    </message>
</context>
<context>
    <name>ProjectsWindow</name>
    <message>
        <source>xml文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>xml路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>xml工程</source>
        <translation>Projects</translation>
    </message>
</context>
<context>
    <name>RipplePage</name>
    <message>
        <source>只支持预览背景色,点击波纹色为动态显示,暂不支持预览</source>
        <translation>The ripple is not previewed, only the background.</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Radii</translation>
    </message>
    <message>
        <source>水波背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>点击动态水波色</source>
        <translation>Ripple color</translation>
    </message>
</context>
<context>
    <name>SaveProject</name>
    <message>
        <source>请输入xml文件名~</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>温馨提示:</source>
        <translation>Tinterra</translation>
    </message>
    <message>
        <source>导出xml失败！</source>
        <translation>Could not save the project.</translation>
    </message>
    <message>
        <source>导出xml成功！</source>
        <translation>Project saved.</translation>
    </message>
    <message>
        <source>导出xml成功！<byte value="xd"/>
请在-xml工程-里查看！</source>
        <translation>Project saved.<byte value="xd"/>
Find it under Recent.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>完毕！</source>
        <translation>Done!</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>（点击查看最近的提示）</source>
        <translation>(Click to see the recent notes)</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>新建工程</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新建xml项目</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开xml配置文件</source>
        <translation>Open a project or drawable file</translation>
    </message>
    <message>
        <source>最近工程</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>查看最近生成的xml文件</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Save the project</translation>
    </message>
    <message>
        <source>预览XML</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>生成xml</source>
        <translation>Generate XML</translation>
    </message>
    <message>
        <source>生成安卓xml背景</source>
        <translation>Generate the Android XML drawable</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>如需更新,请点击~</source>
        <translation>Look for a newer version</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>不会操作请点我~</source>
        <translation>How to use Tinterra</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>查看将要生成的xml</source>
        <translation>Show the XML to be generated</translation>
    </message>
    <message>
        <source>设备预览</source>
        <translation>Device preview</translation>
    </message>
    <message>
        <source>像手机上一样预览：尺寸、密度、文字和按下</source>
        <translation>Preview as a phone shows it: size, density, text and press</translation>
    </message>
</context>
<context>
    <name>XmlView</name>
    <message>
        <source>XML视图</source>
        <translation>XML view</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>共 %1 行</source>
        <translation>Lines: %1</translation>
    </message>
</context>
</TS>
